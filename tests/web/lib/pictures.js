// Two pictures of the same screen compared square by square: the headless harness's (640 x 1136,
// one pixel a design point) and the browser's page (its design area cut out of a screenshot and
// scaled down to the same size). The work is done in a page of Chromium's own, which decodes
// and scales the PNGs; node only hands them over.
export const kSquare = 8;

// How far two pictures may be apart. A square of 8 x 8 points differs when the mean of one of
// its colour channels is more than kDifferentMean apart (the packs' pictures are quantised and
// text is drawn by another rasteriser, which moves means by a few steps, never by this much).
// A square is missing when the desktop paints it and the browser shows the page's black ground,
// a bare white or the checker of a missing picture there.
export const kTolerance = {differentMean: 48, differentShare: 0.002, missingSquares: 0};

// Runs in the comparing page: {columns, rows, squares: [{x, y, mean, desktopMean, kind}]} for
// the squares that differ or are missing, and the counts.
const compareInPage = async ({desktop, browser, crop, masks, square, differentMean}) => {
  const load = (url) => new Promise((resolve, reject) => {
    const image = new Image();
    image.onload = () => resolve(image);
    image.onerror = () => reject(new Error('a picture did not decode'));
    image.src = url;
  });
  const [wanted, shown] = await Promise.all([load(desktop), load(browser)]);
  const width = wanted.naturalWidth;
  const height = wanted.naturalHeight;
  const pixelsOf = (image, source) => {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d', {willReadFrequently: true});
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.drawImage(image, source.x, source.y, source.width, source.height, 0, 0, width, height);
    return context.getImageData(0, 0, width, height).data;
  };
  const a = pixelsOf(wanted, {x: 0, y: 0, width, height});
  const b = pixelsOf(shown, crop);
  // Squares a mask (a web view's frame, compared on its own) covers in part are left out.
  const masked = (x, y) => masks.some(
      (m) => x + square > m.left && x < m.right && y + square > m.top && y < m.bottom);

  const isMagenta = (d, i) => d[i] > 200 && d[i + 1] < 60 && d[i + 2] > 200;
  const columns = Math.floor(width / square);
  const rows = Math.floor(height / square);
  const found = {columns, rows, compared: 0, different: 0, missing: 0, worstMean: 0, squares: []};
  for (let row = 0; row < rows; ++row) {
    for (let column = 0; column < columns; ++column) {
      if (masked(column * square, row * square)) continue;
      ++found.compared;
      const sumA = [0, 0, 0];
      const sumB = [0, 0, 0];
      let black = 0;
      let white = 0;
      let magenta = 0;
      let magentaWanted = 0;
      for (let y = row * square; y < (row + 1) * square; ++y) {
        for (let x = column * square; x < (column + 1) * square; ++x) {
          const i = (y * width + x) * 4;
          for (let c = 0; c < 3; ++c) {
            sumA[c] += a[i + c];
            sumB[c] += b[i + c];
          }
          if (b[i] < 8 && b[i + 1] < 8 && b[i + 2] < 8) ++black;
          if (b[i] > 247 && b[i + 1] > 247 && b[i + 2] > 247) ++white;
          if (isMagenta(b, i)) ++magenta;
          if (isMagenta(a, i)) ++magentaWanted;
        }
      }
      const n = square * square;
      const meanA = sumA.map((v) => v / n);
      const meanB = sumB.map((v) => v / n);
      const apart = Math.max(...meanA.map((v, c) => Math.abs(v - meanB[c])));
      found.worstMean = Math.max(found.worstMean, apart);
      if (apart <= differentMean) continue;
      const ground = black === n || white === n;
      const checker = magenta >= n / 4 && magentaWanted < n / 8;
      const kind = ground || checker ? 'missing' : 'different';
      ++found[kind];
      if (found.squares.length < 2000) {
        found.squares.push({x: column * square, y: row * square, kind,
                            shown: ground ? (black === n ? 'black' : 'white') : checker ? 'checker' : 'other',
                            mean: meanB.map(Math.round), desktopMean: meanA.map(Math.round)});
      }
    }
  }
  // Each mask on its own: the share of its squares the browser leaves a bare ground.
  found.masks = masks.map((m) => {
    let squares = 0;
    let bare = 0;
    for (let y = Math.ceil(m.top / square) * square; y + square <= m.bottom; y += square) {
      for (let x = Math.ceil(m.left / square) * square; x + square <= m.right; x += square) {
        ++squares;
        const first = (y * width + x) * 4;
        let same = true;
        for (let yy = y; yy < y + square && same; ++yy) {
          for (let xx = x; xx < x + square && same; ++xx) {
            const i = (yy * width + xx) * 4;
            same = [0, 1, 2].every((c) => Math.abs(b[i + c] - b[first + c]) < 4);
          }
        }
        const ground = [0, 1, 2].every((c) => b[first + c] < 8) || [0, 1, 2].every((c) => b[first + c] > 247);
        if (same && ground) ++bare;
      }
    }
    return {squares, bareShare: squares ? bare / squares : 1};
  });
  return found;
};

// The bounding box of a list of squares, in design points from the top left.
export function boundsOf(squares) {
  if (squares.length === 0) return null;
  const box = {left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity};
  for (const s of squares) {
    box.left = Math.min(box.left, s.x);
    box.top = Math.min(box.top, s.y);
    box.right = Math.max(box.right, s.x + kSquare);
    box.bottom = Math.max(box.bottom, s.y + kSquare);
  }
  return box;
}

// `comparer` is a blank page; `desktop` and `browser` PNG buffers; `crop` the design area in the
// browser's picture (its pixels); `masks` rectangles of design points from the top left.
export async function comparePictures(comparer, desktop, browser, crop, masks) {
  const url = (png) => 'data:image/png;base64,' + png.toString('base64');
  return comparer.evaluate(compareInPage, {
    desktop: url(desktop), browser: url(browser), crop, masks, square: kSquare,
    differentMean: kTolerance.differentMean,
  });
}

// Whether a comparison is within the tolerance; the reasons when it is not.
export function verdict(found) {
  const reasons = [];
  if (found.missing > kTolerance.missingSquares) {
    const box = boundsOf(found.squares.filter((s) => s.kind === 'missing'));
    const kinds = [...new Set(found.squares.filter((s) => s.kind === 'missing').map((s) => s.shown))];
    reasons.push(`${found.missing} squares painted on the desktop are ${kinds.join('/')} in the ` +
                 `browser, within x ${box.left}-${box.right}, y ${box.top}-${box.bottom} (from the top)`);
  }
  const share = found.different / found.compared;
  if (share > kTolerance.differentShare) {
    const box = boundsOf(found.squares.filter((s) => s.kind === 'different'));
    reasons.push(`${(share * 100).toFixed(1)} % of the squares differ (more than ` +
                 `${kTolerance.differentShare * 100} %), within x ${box.left}-${box.right}, ` +
                 `y ${box.top}-${box.bottom} (from the top)`);
  }
  return reasons;
}

// Squares of 8 x 8 pixels of a picture that show a missing picture's checker.
export async function checkerSquares(comparer, png) {
  return comparer.evaluate(async ({url, square}) => {
    const image = new Image();
    await new Promise((resolve, reject) => {
      image.onload = resolve;
      image.onerror = () => reject(new Error('the picture did not decode'));
      image.src = url;
    });
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d', {willReadFrequently: true});
    context.drawImage(image, 0, 0);
    const d = context.getImageData(0, 0, canvas.width, canvas.height).data;
    let squares = 0;
    for (let top = 0; top + square <= canvas.height; top += square) {
      for (let left = 0; left + square <= canvas.width; left += square) {
        let magenta = 0;
        for (let y = top; y < top + square; ++y) {
          for (let x = left; x < left + square; ++x) {
            const i = (y * canvas.width + x) * 4;
            if (d[i] > 200 && d[i + 1] < 60 && d[i + 2] > 200) ++magenta;
          }
        }
        if (magenta >= square * square / 4) ++squares;
      }
    }
    return squares;
  }, {url: 'data:image/png;base64,' + png.toString('base64'), square: kSquare});
}
