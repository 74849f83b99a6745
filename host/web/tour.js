// The screen tour's page (tour_main.cpp): fryerTour.run(line, label) runs one scenario line
// and resolves to {status, report}; fryerTour.deviceClock() is the scenario's device clock
// (what the tour's time server answers); fryerTour.webViews() the web views shown (design
// rectangles from the bottom left).
Module['canvas'] = document.getElementById('canvas');
window['fryerTour'] = {
  'run': (line, label) =>
      Promise
          .resolve(ccall(
              'fryer_tour_line', 'string', ['string', 'string'], [line, label], {async: true}))
          .then(JSON.parse),
  // Published by the page's frames (session_page.cpp): the page is not called into while it
  // waits for an answer.
  'deviceClock': () => Module['deviceClock'],
  'webViews': () => JSON.parse(ccall('fryer_tour_web_views', 'string', [], [])),
};
// Every screen is photographed as soon as it is shown: its pictures must be in, not coming.
Module['fetchEveryPackFirst'] = true;
// The tour's page stands still between its lines while its pictures are taken: the frames of
// its web views stay where its last frame put them.
Module['holdWebViewFrames'] = true;
