// The browser's fetch for engine::HttpClient (http_client_fetch.cpp).
mergeInto(LibraryManager.library, {
  $engineHttpRequests: {},

  engine_http_start__deps: ['$engineHttpRequests', 'malloc'],
  engine_http_start: function(id, url, headerLines, timeoutMs, maxBytes, body) {
    const controller = new AbortController();
    const request = {controller: controller, timedOut: false};
    engineHttpRequests[id] = request;
    const timer = setTimeout(() => {
      request.timedOut = true;
      controller.abort();
    }, timeoutMs);
    const answer = (status, bytes, error) => {
      clearTimeout(timer);
      if (engineHttpRequests[id] !== request) return;
      delete engineHttpRequests[id];
      let body = 0;
      if (bytes && bytes.length > 0) {
        body = _malloc(bytes.length);
        HEAPU8.set(bytes, body);
      }
      const errorSize = lengthBytesUTF8(error) + 1;
      const errorText = _malloc(errorSize);
      stringToUTF8(error, errorText, errorSize);
      _engine_http_answer(id, status, body, bytes ? bytes.length : 0, errorText);
    };
    const headers = new Headers();
    for (const line of UTF8ToString(headerLines).split('\n')) {
      const colon = line.indexOf(':');
      if (colon > 0) headers.append(line.slice(0, colon).trim(), line.slice(colon + 1).trim());
    }
    const options = {headers: headers, signal: controller.signal, cache: 'no-store'};
    if (body) {
      options.method = 'POST';
      options.body = UTF8ToString(body);
    }
    fetch(UTF8ToString(url), options)
      .then((response) => {
        const chunks = [];
        let received = 0;
        const finish = () => {
          const bytes = new Uint8Array(received);
          let at = 0;
          for (const chunk of chunks) {
            bytes.set(chunk, at);
            at += chunk.length;
          }
          answer(response.status, bytes, response.ok ? '' : 'HTTP ' + response.status);
        };
        if (!response.body) return finish();
        const reader = response.body.getReader();
        // Read piece by piece, so that an oversized body is cut off instead of held whole.
        const pump = () => reader.read().then((part) => {
          if (part.done) return finish();
          received += part.value.length;
          if (received > maxBytes) {
            answer(response.status, null, 'response too large');
            controller.abort();
            return;
          }
          chunks.push(part.value);
          return pump();
        });
        return pump();
      })
      .catch((error) => {
        answer(0, null, request.timedOut ? 'timed out after ' + timeoutMs + ' ms'
                                         : 'cannot connect: ' + error.message);
      });
  },

  engine_http_abort__deps: ['$engineHttpRequests'],
  engine_http_abort: function(id) {
    const request = engineHttpRequests[id];
    if (!request) return;
    delete engineHttpRequests[id];
    request.controller.abort();
  },
});
