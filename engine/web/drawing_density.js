// The density the page's canvas is drawn at (drawing_density_web.cpp). SDL sizes the canvas's
// drawing buffer to its CSS size times emscripten_get_device_pixel_ratio(); here that is the
// screen's density, but never more than one buffer pixel a design point: pictures and text are
// rasterised at one pixel a point, so more pixels would cost frame time and show nothing
// sharper. The page scales the buffer up to the screen.
mergeInto(LibraryManager.library, {
  $engineDrawnDesign: {width: 0, height: 0},

  emscripten_get_device_pixel_ratio__deps: ['$engineDrawnDesign'],
  emscripten_get_device_pixel_ratio: function() {
    const screen =
        typeof devicePixelRatio == 'number' && devicePixelRatio > 0 ? devicePixelRatio : 1;
    const design = engineDrawnDesign;
    const canvas = Module['canvas'];
    if (!(design.width > 0 && design.height > 0) || !canvas) return screen;
    const box = canvas.getBoundingClientRect();
    // CSS pixels a design point, the design area fitted whole into the canvas.
    const shown = Math.min(box.width / design.width, box.height / design.height);
    // A canvas not laid out (hidden) says nothing; the next resize asks again.
    if (!(shown > 0)) return screen;
    return Math.min(screen, Math.max(1, 1 / shown));
  },

  engine_page_fit_density__deps: ['$engineDrawnDesign'],
  engine_page_fit_density: function(width, height) {
    const design = engineDrawnDesign;
    const before = design.width > 0;
    if (design.width === width && design.height === height) return;
    design.width = width;
    design.height = height;
    // SDL reads the density when it opens the window and again on every resize of the page.
    if (before) window.dispatchEvent(new Event('resize'));
  },
});
