// The resource folders as packs (tools/web/asset_packs.py), for asset_packs.cpp. The packs the
// first screens need come with the page, fetched while the game's code downloads and
// compiles; every other pack is fetched the first time the game asks for one of its files.
const engineAssets = (() => {
  const kRoot = '/resources/';
  // The build gives the index a name with its hash.
  const kIndex = 'assets.json';
  const byName = new Map();  // bare file name -> the packs that hold one of that name
  const byPath = new Map();  // path below the root -> its pack

  function learn(index) {
    for (const pack of index.packs) {
      pack.installed = false;
      for (const file of pack.files) {
        const path = file[0];
        byPath.set(path, pack);
        const name = path.slice(path.lastIndexOf('/') + 1);
        if (!byName.has(name)) byName.set(name, []);
        byName.get(name).push(pack);
      }
    }
    return index.packs;
  }

  function fetchBytes(url) {
    return fetch(url).then((response) => {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      return response.arrayBuffer();
    });
  }

  function install(pack, buffer) {
    // Each file is [path below the root, offset, size]; no destructuring, which the build's
    // script optimiser does not read.
    for (const file of pack.files) {
      const path = kRoot + file[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(buffer, file[1], file[2]), {canOwn: true});
    }
    pack.installed = true;
  }

  // Blocks the page for as long as the pack takes: the game asked for a file it needs now.
  function fetchNow(pack) {
    const request = new XMLHttpRequest();
    request.open('GET', pack.url, false);
    request.overrideMimeType('text/plain; charset=x-user-defined');
    try {
      request.send();
    } catch (error) {
      err('engine: the pack ' + pack.url + ' could not be fetched: ' + error);
      return false;
    }
    if (request.status !== 200) {
      err('engine: the pack ' + pack.url + ' could not be fetched: ' + request.status);
      return false;
    }
    const text = request.responseText;
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 0xff;
    install(pack, bytes.buffer);
    out('engine: fetched ' + pack.folder + ' when first needed');
    return true;
  }

  const started = fetchBytes(kIndex)
                      .then((bytes) => learn(JSON.parse(new TextDecoder().decode(bytes))))
                      .then((packs) => {
                        const first = packs.filter((pack) => pack.start);
                        return Promise.all(first.map((pack) => fetchBytes(pack.url)))
                            .then((buffers) => first.map((pack, i) => [pack, buffers[i]]));
                      });

  return {
    // Fills the resource folders with the first packs before the game's main runs.
    installFirstPacks: function() {
      addRunDependency('engine-assets');
      started
          .then((loaded) => {
            for (const packAndBytes of loaded) install(packAndBytes[0], packAndBytes[1]);
          })
          .catch((error) => err('engine: the first resource packs could not be fetched: ' + error))
          .finally(() => removeRunDependency('engine-assets'));
    },

    // `name` is a bare file name or a path below the resource root; true when a pack that
    // holds it was fetched just now.
    fetchHolding: function(name) {
      const holders = name.startsWith(kRoot) ? [byPath.get(name.slice(kRoot.length))]
                                             : byName.get(name) || [];
      let fetched = false;
      for (const pack of holders) {
        if (pack && !pack.installed && fetchNow(pack)) fetched = true;
      }
      return fetched;
    },
  };
})();

Module['preRun'] = [].concat(Module['preRun'] || [], () => engineAssets.installFirstPacks());
