// The resource folders as packs (tools/web/asset_packs.py), for asset_packs.cpp. The packs the
// first screens need come with the page, fetched while the game's code downloads and
// compiles; every other pack is fetched the first time the game asks for one of its files, the
// full font ahead of the texts that need it.
const engineAssets = (() => {
  const kRoot = '/resources/';
  // The build gives the index a name with its hash.
  const kIndex = 'assets.json';
  const byName = new Map();  // bare file name -> the packs that hold one of that name
  const byPath = new Map();  // path below the root -> its pack
  let everyPack = [];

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
    everyPack = index.packs;
    return index.packs;
  }

  // A bare file name is looked for in every folder; a name with a folder in it
  // ("sound_vibration/on.png") below the root or below any folder, as the game resolves it.
  function holdersOf(name) {
    if (!name.includes('/')) return byName.get(name) || [];
    const packs = new Set();
    for (const pack of byName.get(name.slice(name.lastIndexOf('/') + 1)) || []) {
      if (pack.files.some((file) => file[0] === name || file[0].endsWith('/' + name))) {
        packs.add(pack);
      }
    }
    return [...packs];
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

  const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c >>> 0;
    }
    return table;
  })();

  // A PNG of `width` x `height` that shows nothing: one bit a pixel, all of the one clear
  // colour of its palette, stored without compression (the zeros of a zlib stream's stored
  // blocks).
  function clearPicture(width, height) {
    const rows = (1 + Math.ceil(width / 8)) * height;
    const blocks = Math.max(1, Math.ceil(rows / 65535));
    const zlib = new Uint8Array(2 + rows + 5 * blocks + 4);
    const view = new DataView(zlib.buffer);
    zlib[0] = 0x78;
    zlib[1] = 0x01;
    let at = 2;
    for (let i = 0; i < blocks; ++i) {
      const size = Math.min(65535, rows - i * 65535);
      zlib[at] = i === blocks - 1 ? 1 : 0;
      view.setUint16(at + 1, size, true);
      view.setUint16(at + 3, ~size & 0xffff, true);
      at += 5 + size;
    }
    // Adler-32 of zeros only: 1, and the count in the high half.
    view.setUint32(at, ((rows % 65521) << 16 | 1) >>> 0);
    const header = new Uint8Array(13);
    new DataView(header.buffer).setUint32(0, width);
    new DataView(header.buffer).setUint32(4, height);
    header.set([1, 3, 0, 0, 0], 8);
    const chunks = [
      ['IHDR', header], ['PLTE', new Uint8Array(3)], ['tRNS', new Uint8Array(1)], ['IDAT', zlib],
      ['IEND', new Uint8Array(0)]
    ];
    const png = new Uint8Array(8 + chunks.reduce((sum, chunk) => sum + 12 + chunk[1].length, 0));
    const out = new DataView(png.buffer);
    png.set([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    let place = 8;
    for (const chunk of chunks) {
      const data = chunk[1];
      out.setUint32(place, data.length);
      for (let i = 0; i < 4; ++i) png[place + 4 + i] = chunk[0].charCodeAt(i);
      png.set(data, place + 8);
      let crc = 0xffffffff;
      for (let i = place + 4; i < place + 8 + data.length; ++i) {
        crc = crcTable[(crc ^ png[i]) & 0xff] ^ (crc >>> 8);
      }
      out.setUint32(place + 8 + data.length, (crc ^ 0xffffffff) >>> 0);
      place += 12 + data.length;
    }
    return png;
  }

  // Each picture's entry carries its width and height.
  const picturesOf = (pack) => pack.files.filter((file) => file.length >= 5);

  function standIn(pictures) {
    for (const file of pictures) {
      const path = kRoot + file[0];
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, clearPicture(file[3], file[4]));
    }
  }

  // A pack is fetched without blocking the page, so that the build's service worker answers it
  // from its cache (the browser hands it no synchronous request). Until it is in, its pictures
  // stand in as clear ones of their size, never as missing ones; once it is in, the game reads
  // the real pictures where it shows them. A pack that does not come (the maker's server out of
  // reach) is fetched again, a little later each time.
  const kFirstRetryMs = 500;
  const kLongestRetryMs = 8000;
  function fetchInTheBackground(pack) {
    if (pack.coming) return;
    pack.coming = true;
    const pictures = picturesOf(pack);
    standIn(pictures);
    let delay = kFirstRetryMs;
    let tries = 0;
    const attempt = () => {
      ++tries;
      fetchBytes(pack.url).then(
          (buffer) => {
            install(pack, buffer);
            out('engine: fetched ' + pack.folder +
                (tries === 1 ? ' when first needed' : ' after ' + tries + ' tries'));
            for (const file of pictures) {
              ccall('engine_assets_replaced', null, ['string'], [kRoot + file[0]]);
            }
          },
          (error) => {
            if (tries === 1) {
              err('engine: the pack ' + pack.url + ' could not be fetched (' + error +
                  '); waiting for it');
            }
            setTimeout(attempt, delay);
            delay = Math.min(delay * 2, kLongestRetryMs);
          });
    };
    attempt();
  }

  // A test page that needs every screen whole at once (the screen tour) asks for every pack
  // before main.
  const kEveryPackFirst = Boolean(Module['fetchEveryPackFirst']);
  const started = fetchBytes(kIndex)
                      .then((bytes) => learn(JSON.parse(new TextDecoder().decode(bytes))))
                      .then((packs) => {
                        const first = packs.filter((pack) => pack.start || kEveryPackFirst);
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

    // A pack with no pictures (the full font) has nothing to stand in while it comes, so it is
    // fetched before a text needs it: from the build's worker once the worker has the page (on
    // a first visit, once it has kept the build), so the first visit's network is the game's.
    fetchPacksWithoutStandIns: function() {
      const fetchThem = () => {
        for (const pack of everyPack) {
          if (!pack.installed && picturesOf(pack).length === 0) fetchInTheBackground(pack);
        }
      };
      const workers = window.isSecureContext ? navigator.serviceWorker : undefined;
      if (!workers || workers.controller) {
        fetchThem();
      } else {
        workers.addEventListener('controllerchange', fetchThem, {once: true});
      }
    },

    // `name` is a bare file name or a path below the resource root; true when a pack that
    // holds it is coming (its pictures stand in for now).
    fetchHolding: function(name) {
      const holders =
          name.startsWith(kRoot) ? [byPath.get(name.slice(kRoot.length))] : holdersOf(name);
      let coming = false;
      for (const pack of holders) {
        if (!pack || pack.installed) continue;
        fetchInTheBackground(pack);
        coming = true;
      }
      return coming;
    },
  };
})();

Module['preRun'] = [].concat(Module['preRun'] || [], () => engineAssets.installFirstPacks());
Module['postRun'] =
    [].concat(Module['postRun'] || [], () => engineAssets.fetchPacksWithoutStandIns());
