// What the page shows, judged by its pixels: Chromium's screenshots (8-bit PNG, not
// interlaced) decoded with node's zlib, and the colours of a region of them.
import {inflateSync} from 'node:zlib';

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const kChannels = {
  0: 1,
  2: 3,
  4: 2,
  6: 4
};  // grey, RGB, grey + alpha, RGBA

function paeth(left, up, upLeft) {
  const guess = left + up - upLeft;
  const toLeft = Math.abs(guess - left);
  const toUp = Math.abs(guess - up);
  const toUpLeft = Math.abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// {width, height, rgba} of a PNG file's bytes.
export function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(kSignature)) throw new Error('not a PNG file');
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  for (let at = 8; at < bytes.length;) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = kChannels[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) {
        throw new Error('only 8-bit, not interlaced, non-palette PNG files are read');
      }
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      pixels[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; ++i) {
    const pixel = pixels.subarray(i * channels, (i + 1) * channels);
    const grey = channels < 3;
    rgba[i * 4] = pixel[0];
    rgba[i * 4 + 1] = grey ? pixel[0] : pixel[1];
    rgba[i * 4 + 2] = grey ? pixel[0] : pixel[2];
    rgba[i * 4 + 3] = channels === 4 ? pixel[3] : channels === 2 ? pixel[1] : 255;
  }
  return {width, height, rgba};
}

// The colours of a rectangle of a decoded picture (in its pixels): how many differ, the
// share that is near black, and the mean.
export function regionColours(picture, rect) {
  const x0 = Math.max(0, Math.round(rect.x));
  const y0 = Math.max(0, Math.round(rect.y));
  const x1 = Math.min(picture.width, Math.round(rect.x + rect.width));
  const y1 = Math.min(picture.height, Math.round(rect.y + rect.height));
  const seen = new Set();
  let dark = 0;
  let count = 0;
  const sum = [0, 0, 0, 0];
  for (let y = y0; y < y1; ++y) {
    for (let x = x0; x < x1; ++x) {
      const at = (y * picture.width + x) * 4;
      const [r, g, b, a] = picture.rgba.subarray(at, at + 4);
      seen.add((r << 16) | (g << 8) | b);
      if (r + g + b < 48) ++dark;
      for (let c = 0; c < 4; ++c) sum[c] += picture.rgba[at + c];
      ++count;
    }
  }
  return {
    distinct: seen.size,
    darkShare: count ? dark / count : 1,
    mean: sum.map((total) => (count ? total / count : 0)),
  };
}

// The page's screenshot, decoded; rectangles in CSS pixels are scaled by `scale`.
export async function screenshot(page) {
  const picture = decodePng(await page.screenshot());
  const viewport = page.viewportSize();
  picture.scale = viewport ? picture.width / viewport.width : 1;
  return picture;
}

export function pageRegion(picture, rect) {
  const s = picture.scale || 1;
  return regionColours(
      picture, {x: rect.x * s, y: rect.y * s, width: rect.width * s, height: rect.height * s});
}
