// The page's side of test_probe.cpp, for the browser tests: fryerProbe.state(), .node(name)
// and .store(key), each a plain object (or null) read from the running game.
window['fryerProbe'] = {
  'state': () => JSON.parse(ccall('fryer_probe_state', 'string', [], [])),
  'node': (name) => JSON.parse(ccall('fryer_probe_node', 'string', ['string'], [name])),
  'store': (key) => JSON.parse(ccall('fryer_probe_store', 'string', ['string'], [key])),
};
