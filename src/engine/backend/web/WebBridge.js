// The browser side of the web backend: the canvas, the game's font, Web Audio, the page's
// input, links, the clipboard and the saved data in the browser's storage (IndexedDB).
mergeInto(LibraryManager.library, {
  $TW: {
    canvas: null,
    ctx: null,
    images: {},       // file -> decoded picture
    textures: [],     // texture id -> file
    tinted: null,     // tinted picture parts by key (made on first use: the library's
                      // fields are written out as data, and a Map would come out empty)
    fontFamily: 'TarnhollowFont',
    lineRatio: 1,     // font size in pixels per pixel of line height
    ascentRatio: 0.8, // ascent per pixel of font size
    clipped: false,
    audio: null,
    master: null,
    clips: [],
    pending: {},      // channel -> clip waiting for its sound to be decoded
    channels: [],
    masterVolume: 1,
    db: null,         // the saved data's database, once open
    storing: 0,       // storage transactions not yet done
    stored: [],       // what waits for them
    others: null,     // the page's other tabs
    probe: null,      // with ?probe in the address: the pictures of the frame being drawn
    probeTexts: null, // ... and its texts

    page: function() { return Module['tarnPage'] || {}; },

    fit: function() {
      var c = TW.canvas;
      var ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round((c.clientWidth || window.innerWidth) * ratio));
      var h = Math.max(1, Math.round((c.clientHeight || window.innerHeight) * ratio));
      if (c.width !== w || c.height !== h) {
        c.width = w;
        c.height = h;
      }
    },

    colour: function(r, g, b, a) {
      var to = function(v) { return Math.round(Math.min(1, Math.max(0, v)) * 255); };
      return 'rgba(' + to(r) + ',' + to(g) + ',' + to(b) + ',' + Math.min(1, Math.max(0, a)) + ')';
    },

    font: function(size) {
      return (size * TW.lineRatio).toFixed(2) + 'px ' + TW.fontFamily + ', sans-serif';
    },

    // The lines of a text as it is drawn: '\n' breaks, and words move down when a line would
    // be wider than `width` (a word wider than the width stands alone).
    layout: function(text, size, width) {
      var ctx = TW.ctx;
      ctx.font = TW.font(size);
      var out = [];
      text.split('\n').forEach(function(paragraph) {
        if (!(width > 0)) { out.push(paragraph); return; }
        var line = '';
        paragraph.split(' ').forEach(function(word) {
          var next = line === '' ? word : line + ' ' + word;
          if (line !== '' && ctx.measureText(next).width > width) {
            out.push(line);
            line = word;
          } else {
            line = next;
          }
        });
        out.push(line);
      });
      return out;
    },

    picture: function(file) {
      var image = TW.images[file];
      if (image === undefined) {
        TW.images[file] = null;
        TW.decode(file);
        return null;
      }
      return image;
    },

    decode: function(file) {
      try {
        var bytes = FS.readFile(file);
        return createImageBitmap(new Blob([bytes], {type: 'image/png'})).then(function(bitmap) {
          TW.images[file] = bitmap;
        }, function() { console.warn('tarnhollow: the picture ' + file + ' cannot be decoded'); });
      } catch (e) {
        return Promise.resolve();
      }
    },

    // A picture's part multiplied by a colour (the tint), kept while it is used.
    tint: function(image, sx, sy, sw, sh, r, g, b) {
      var key = image.__id + '|' + sx + '|' + sy + '|' + sw + '|' + sh + '|' + r + '|' + g + '|' + b;
      if (!TW.tinted) TW.tinted = new Map();
      var hit = TW.tinted.get(key);
      if (hit) return hit;
      var c = document.createElement('canvas');
      c.width = sw; c.height = sh;
      var x = c.getContext('2d');
      x.drawImage(image, sx, sy, sw, sh, 0, 0, sw, sh);
      x.globalCompositeOperation = 'multiply';
      x.fillStyle = TW.colour(r, g, b, 1);
      x.fillRect(0, 0, sw, sh);
      x.globalCompositeOperation = 'destination-in';
      x.drawImage(image, sx, sy, sw, sh, 0, 0, sw, sh);
      if (TW.tinted.size > 512) TW.tinted.clear();
      TW.tinted.set(key, c);
      return c;
    },

    ensureAudio: function() {
      if (TW.audio) return TW.audio;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      TW.audio = new Context();
      TW.master = TW.audio.createGain();
      TW.master.gain.value = TW.masterVolume;
      TW.master.connect(TW.audio.destination);
      return TW.audio;
    },

    startSource: function(channel, clip, loop) {
      var ch = TW.channels[channel];
      if (!ch || !TW.audio) return;
      var buffer = TW.clips[clip];
      if (!buffer) { TW.pending[channel] = {clip: clip, loop: loop}; return; }
      var source = TW.audio.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      source.connect(ch.gain);
      source.onended = function() { if (ch.source === source) ch.source = null; };
      source.start();
      ch.source = source;
    },

    stopSource: function(channel) {
      delete TW.pending[channel];
      var ch = TW.channels[channel];
      if (ch && ch.source) {
        try { ch.source.stop(); } catch (e) {}
        ch.source = null;
      }
    },

    setFullscreen: function(on) {
      var root = document.documentElement;
      if (!on && document.fullscreenElement) {
        document.exitFullscreen().catch(function() {});
      } else if (on && !document.fullscreenElement && root.requestFullscreen) {
        root.requestFullscreen({navigationUI: 'hide'}).catch(function() {});
      }
    },

    toggleFullscreen: function() { TW.setFullscreen(!document.fullscreenElement); },

    at: function(e) {
      var rect = TW.canvas.getBoundingClientRect();
      return [(e.clientX - rect.left) * TW.canvas.width / Math.max(1, rect.width),
              (e.clientY - rect.top) * TW.canvas.height / Math.max(1, rect.height)];
    },

    listen: function() {
      var c = TW.canvas;
      var pointer = function(action) {
        return function(e) {
          e.preventDefault();
          if (action === 0) {
            try { c.setPointerCapture(e.pointerId); } catch (err) {}
            if (TW.audio && TW.audio.state === 'suspended' && !document.hidden) TW.audio.resume();
          }
          var p = TW.at(e);
          Module['_tarn_web_pointer'](action, e.pointerId, e.pointerType === 'mouse' ? 1 : 0,
                                      e.button < 0 ? 0 : e.button, p[0], p[1]);
        };
      };
      c.addEventListener('pointerdown', pointer(0));
      c.addEventListener('pointermove', pointer(1));
      c.addEventListener('pointerup', pointer(2));
      c.addEventListener('pointercancel', pointer(3));
      c.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      c.addEventListener('wheel', function(e) {
        e.preventDefault();
        var p = TW.at(e);
        Module['_tarn_web_wheel'](p[0], p[1], e.deltaY < 0 ? 1 : e.deltaY > 0 ? -1 : 0);
      }, {passive: false});
      var ownKeys = ['ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight', 'Space', 'Tab', 'Backspace'];
      window.addEventListener('keydown', function(e) {
        if (e.code === 'F11' || (e.altKey && e.code === 'Enter')) {
          e.preventDefault();
          if (!e.repeat) TW.toggleFullscreen();
          return;
        }
        if (ownKeys.indexOf(e.code) >= 0) e.preventDefault();
        if (TW.audio && TW.audio.state === 'suspended' && !document.hidden) TW.audio.resume();
        ccall('tarn_web_key', null, ['string', 'number'], [e.code, 1]);
        if (e.key.length === 1 && !e.ctrlKey && !e.metaKey && !e.altKey) {
          ccall('tarn_web_typed', null, ['string'], [e.key]);
        }
      });
      window.addEventListener('keyup', function(e) {
        ccall('tarn_web_key', null, ['string', 'number'], [e.code, 0]);
      });
      window.addEventListener('blur', function() { Module['_tarn_web_blur'](); });
      // A file dragged over the page may be dropped anywhere on it.
      var files = function(e) {
        return e.dataTransfer && Array.prototype.indexOf.call(e.dataTransfer.types, 'Files') >= 0;
      };
      window.addEventListener('dragover', function(e) {
        if (!files(e)) return;
        e.preventDefault();
        e.dataTransfer.dropEffect = 'copy';
      });
      window.addEventListener('drop', function(e) {
        if (!files(e)) return;
        e.preventDefault();
        TW.dropFiles(Array.prototype.slice.call(e.dataTransfer.files));
      });
      document.addEventListener('visibilitychange', function() {
        // Music and sounds hold while the tab is hidden.
        if (TW.audio) {
          if (document.hidden) TW.audio.suspend(); else TW.audio.resume();
        }
      });
    },

    // Dropped files wait in the page's memory, outside the kept data folder: the game copies a
    // level into its data folder, which is what is kept. A drop's files stay until the next
    // drop, by which time the game has long read them, whatever screen it was on.
    dropFolder: '/dropped',
    drops: 0,
    // The longest file the game reads whole. A longer file is read only this far and one
    // byte beyond, so that the game sees it is too long and says so.
    dropLimit: 16 * 1024 * 1024,

    // The dropped files, each under its own base name in a folder of its own (two files of
    // one drop may have the same name), handed to the game in the order they were dropped.
    dropFiles: function(list) {
      Promise.all(list.map(function(file) {
        return file.slice(0, TW.dropLimit + 1).arrayBuffer().then(function(bytes) {
          return {name: file.name, bytes: new Uint8Array(bytes)};
        }, function(error) {
          console.warn('tarnhollow: the dropped file ' + file.name + ' cannot be read: ' + error);
          return null;
        });
      })).then(function(read) {
        TW.removeDrops();
        var paths = [];
        read.forEach(function(file) {
          if (!file) return;
          // Only the base name: no folders, nothing that leads out of the drop's folder. The
          // game refuses a name that is no good for a level file.
          var name = file.name.split(/[\\/]/).pop();
          if (name === '' || name === '.' || name === '..') {
            console.warn('tarnhollow: a dropped file named "' + file.name + '" is not taken in');
            return;
          }
          var folder = TW.dropFolder + '/' + (++TW.drops);
          var path = folder + '/' + name;
          try {
            TW.mkdirs(path);
            FS.writeFile(path, file.bytes);
            paths.push(path);
          } catch (e) {
            console.warn('tarnhollow: the dropped file ' + file.name + ' cannot be taken in: ' + e);
          }
        });
        paths.forEach(function(path) { ccall('tarn_web_drop', null, ['string'], [path]); });
      });
    },

    // Lets the files of earlier drops go.
    removeDrops: function() {
      var children = function(folder) {
        try {
          return FS.readdir(folder).filter(function(n) { return n !== '.' && n !== '..'; });
        } catch (e) {
          return [];
        }
      };
      children(TW.dropFolder).forEach(function(drop) {
        var folder = TW.dropFolder + '/' + drop;
        children(folder).forEach(function(name) { FS.unlink(folder + '/' + name); });
        FS.rmdir(folder);
      });
    },

    mkdirs: function(file) {
      var folder = '';
      file.split('/').slice(1, -1).forEach(function(part) {
        folder += '/' + part;
        try { FS.mkdir(folder); } catch (e) {}
      });
    },

    // Each saved file is one record: its path and its whole content.
    openStore: function() {
      return new Promise(function(resolve, reject) {
        if (!window.indexedDB) { reject('this browser has no IndexedDB'); return; }
        var request = indexedDB.open('tarnhollow', 1);
        request.onupgradeneeded = function() { request.result.createObjectStore('files'); };
        request.onsuccess = function() { resolve(request.result); };
        request.onerror = function() { reject(request.error); };
      });
    },

    loadStore: function(db) {
      TW.db = db;
      var count = 0;
      return new Promise(function(resolve, reject) {
        var cursor = db.transaction('files', 'readonly').objectStore('files').openCursor();
        cursor.onsuccess = function() {
          var at = cursor.result;
          if (!at) { resolve(); return; }
          TW.mkdirs(at.key);
          FS.writeFile(at.key, at.value);
          count++;
          at.continue();
        };
        cursor.onerror = function() { reject(cursor.error); };
      }).then(function() {
        if (count === 0) return TW.adoptEarlierStore();
      }).then(function() {
        // Another tab of the page stored a file: it is read again from the storage, which
        // holds whatever of the tabs' saves came last.
        if (!window.BroadcastChannel) return;
        TW.others = new BroadcastChannel('tarnhollow-files');
        TW.others.onmessage = function(message) {
          (message.data || []).forEach(function(key) {
            var get = TW.db.transaction('files', 'readonly').objectStore('files').get(key);
            get.onsuccess = function() {
              if (get.result === undefined) {
                try { FS.unlink(key); } catch (e) {}
              } else {
                TW.mkdirs(key);
                FS.writeFile(key, get.result);
              }
            };
          });
        };
      });
    },

    // Earlier versions of the page kept the data folder in emscripten's IDBFS database named
    // after it: on the first start without saved data of our own, its files are taken over in
    // one transaction and the old database goes.
    adoptEarlierStore: function() {
      var name = '/data';
      if (!indexedDB.databases) return null;
      return indexedDB.databases().then(function(list) {
        if (!list.some(function(d) { return d.name === name; })) return null;
        return new Promise(function(resolve) {
          var request = indexedDB.open(name);
          request.onerror = function() { resolve(); };
          request.onsuccess = function() {
            var old = request.result;
            if (!old.objectStoreNames.contains('FILE_DATA')) { old.close(); resolve(); return; }
            var files = [];
            var cursor = old.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').openCursor();
            cursor.onerror = function() { old.close(); resolve(); };
            cursor.onsuccess = function() {
              var at = cursor.result;
              if (at) {
                var entry = at.value || {};
                if ((entry.mode & 61440) === 32768 && entry.contents &&
                    String(at.key).indexOf(name + '/') === 0) {
                  files.push([at.key, new Uint8Array(entry.contents)]);
                }
                at.continue();
                return;
              }
              old.close();
              var transaction = TW.db.transaction('files', 'readwrite', {durability: 'strict'});
              files.forEach(function(f) { transaction.objectStore('files').put(f[1], f[0]); });
              transaction.oncomplete = function() {
                files.forEach(function(f) { TW.mkdirs(f[0]); FS.writeFile(f[0], f[1]); });
                indexedDB.deleteDatabase(name);
                resolve();
              };
              transaction.onabort = function() {
                console.warn('tarnhollow: the earlier saved data cannot be taken over: ' + transaction.error);
                resolve();
              };
            };
          };
        });
      });
    },

    // One transaction: `removed` deleted, `key` stored with `bytes` (either may be '').
    change: function(removed, key, bytes) {
      if (!TW.db) return;
      var done = function() {
        if (--TW.storing === 0) TW.stored.splice(0).forEach(function(f) { f(); });
      };
      TW.storing++;
      try {
        var transaction = TW.db.transaction('files', 'readwrite', {durability: 'strict'});
        var files = transaction.objectStore('files');
        if (removed) files.delete(removed);
        if (key) files.put(bytes, key);
        transaction.oncomplete = function() {
          if (TW.others) TW.others.postMessage([removed, key].filter(Boolean));
          done();
        };
        transaction.onabort = function() {
          console.warn('tarnhollow: ' + (key || removed) + ' cannot be saved: ' + transaction.error);
          done();
        };
      } catch (e) {
        console.warn('tarnhollow: ' + (key || removed) + ' cannot be saved: ' + e);
        done();
      }
    },

    // The command line the page's address stands for:
    //   ?level=3  ?replay=map3.replay  ?lang=de  ?editor
    commandLine: function(search) {
      // The data folder is the one the game keeps in the browser's storage.
      var args = ['--data-dir', '/data', '--assets', '/assets'];
      var query = new URLSearchParams(search);
      if (query.get('level')) args.push('--level', query.get('level'));
      if (query.get('lang')) args.push('--lang', query.get('lang'));
      if (query.has('editor')) args.push('--editor');
      if (query.get('replay')) args.push('--replay', '/replay/run.replay');
      if (query.get('frames')) args.push('--frames', query.get('frames'));
      return args;
    },

    walk: function(folder, out) {
      FS.readdir(folder).forEach(function(name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) TW.walk(path, out); else out.push(path);
      });
      return out;
    },

    prepare: function() {
      var page = TW.page();
      var progress = page.progress || function() {};
      TW.canvas = Module['canvas'] || document.getElementById('canvas');
      TW.ctx = TW.canvas.getContext('2d');
      TW.fit();
      if (new URLSearchParams(location.search).has('probe')) {
        // For the page's tests: what the last frame drew, in canvas pixels from the top left.
        TW.probe = [];
        TW.probeTexts = [];
        Module['tarnFrame'] = [];
        Module['tarnTexts'] = [];
        Module['tarnFrames'] = 0;
      }
      // Resolves once everything saved so far is in the browser's storage.
      Module['tarnStored'] = function() {
        return new Promise(function(resolve) { if (TW.storing) TW.stored.push(resolve); else resolve(); });
      };
      var steps = [];

      // The saved data, read whole from the browser's storage before the game starts.
      steps.push(TW.openStore().then(TW.loadStore, function(e) {
        console.warn('tarnhollow: the saved data cannot be read (' + e + '); nothing will be kept');
      }));

      try {
        var font = new FontFace(TW.fontFamily, FS.readFile('/fonts/DejaVuSans.ttf'));
        steps.push(font.load().then(function(f) { document.fonts.add(f); }));
      } catch (e) {
        console.warn('tarnhollow: the font cannot be read; the browser\'s stands in');
      }

      var pictures = TW.walk('/assets/Sprites', []).filter(function(p) { return /\.png$/.test(p); });
      var decoded = 0;
      pictures.forEach(function(file) {
        steps.push(TW.decode(file).then(function() {
          progress(0.9 + 0.1 * (++decoded / pictures.length));
        }));
      });

      var query = new URLSearchParams(location.search);
      if (query.get('replay')) {
        steps.push(fetch(query.get('replay')).then(function(response) {
          if (!response.ok) throw new Error('HTTP ' + response.status);
          return response.text();
        }).then(function(text) {
          FS.mkdir('/replay');
          FS.writeFile('/replay/run.replay', text);
        }).catch(function(e) {
          console.error('tarnhollow: the replay ' + query.get('replay') + ' cannot be fetched: ' + e.message);
        }));
      }

      Promise.all(steps).then(function() {
        var ctx = TW.ctx;
        ctx.font = '100px ' + TW.fontFamily + ', sans-serif';
        var m = ctx.measureText('Mg');
        var ascent = m.fontBoundingBoxAscent || 92.8;
        var descent = m.fontBoundingBoxDescent || 23.6;
        TW.lineRatio = 100 / (ascent + descent);
        TW.ascentRatio = ascent / 100;
        TW.ensureAudio();
        TW.listen();
        if (page.ready) page.ready();
        ccall('tarn_web_start', null, ['string'], [TW.commandLine(location.search).join('\n')]);
      });
    },
  },

  tw_prepare__deps: ['$TW'],
  tw_prepare: function() { TW.prepare(); },

  tw_fast_replay: function() { return new URLSearchParams(location.search).has('fast') ? 1 : 0; },

  tw_show_error__deps: ['$TW'],
  tw_show_error: function(text) {
    var page = TW.page();
    if (page.error) page.error(UTF8ToString(text));
  },

  tw_canvas_width__deps: ['$TW'],
  tw_canvas_width: function() { TW.fit(); return TW.canvas.width; },
  tw_canvas_height__deps: ['$TW'],
  tw_canvas_height: function() { TW.fit(); return TW.canvas.height; },

  tw_texture__deps: ['$TW'],
  tw_texture: function(id, file) { TW.textures[id] = UTF8ToString(file); },

  tw_begin__deps: ['$TW'],
  tw_begin: function(r, g, b, a) {
    var ctx = TW.ctx;
    if (TW.clipped) { ctx.restore(); TW.clipped = false; }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.imageSmoothingEnabled = false;
    ctx.fillStyle = TW.colour(r, g, b, 1);
    ctx.fillRect(0, 0, TW.canvas.width, TW.canvas.height);
    if (TW.probe) { TW.probe = []; TW.probeTexts = []; }
  },

  // A display refresh's frame is done: painted now, or the same as the one painted before.
  tw_present__deps: ['$TW'],
  tw_present: function(painted) {
    if (!TW.probe) return;
    if (painted) { Module['tarnFrame'] = TW.probe; Module['tarnTexts'] = TW.probeTexts; }
    if (Module['tarnFrames']++ === 0) Module['tarnFirstFrameAt'] = performance.now();
  },

  tw_clip__deps: ['$TW'],
  tw_clip: function(on, x, y, w, h) {
    var ctx = TW.ctx;
    if (TW.clipped) { ctx.restore(); TW.clipped = false; }
    if (on) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, TW.canvas.height - y - h, w, h);
      ctx.clip();
      TW.clipped = true;
    }
  },

  tw_sprite__deps: ['$TW'],
  tw_sprite: function(texture, sx, sy, sw, sh, dx, dy, dw, dh, rotation, r, g, b, a, flipX, flipY) {
    var file = TW.textures[texture];
    var image = file === undefined ? null : TW.picture(file);
    if (TW.probe) {
      TW.probe.push({file: file, x: dx, y: TW.canvas.height - dy - dh, w: dw, h: dh});
    }
    if (!image || a <= 0) return;
    if (!(sw > 0 && sh > 0)) { sx = 0; sy = 0; sw = image.width; sh = image.height; }
    if (image.__id === undefined) image.__id = texture;
    var source = image;
    if (r < 1 || g < 1 || b < 1) {
      source = TW.tint(image, sx, sy, sw, sh, r, g, b);
      sx = 0; sy = 0;
    }
    var ctx = TW.ctx;
    ctx.save();
    ctx.globalAlpha = Math.min(1, a);
    ctx.translate(dx + dw / 2, TW.canvas.height - dy - dh / 2);
    if (rotation) ctx.rotate(-rotation * Math.PI / 180);
    if (flipX || flipY) ctx.scale(flipX ? -1 : 1, flipY ? -1 : 1);
    ctx.drawImage(source, sx, sy, sw, sh, -dw / 2, -dh / 2, dw, dh);
    ctx.restore();
  },

  tw_rect__deps: ['$TW'],
  tw_rect: function(x, y, w, h, r, g, b, a) {
    var ctx = TW.ctx;
    ctx.fillStyle = TW.colour(r, g, b, a);
    ctx.fillRect(x, TW.canvas.height - y - h, w, h);
  },

  tw_text__deps: ['$TW'],
  tw_text: function(text, size, r, g, b, a, align, x, y, w, h, wrap) {
    if (!(size > 0) || a <= 0) return;
    var lines = TW.layout(UTF8ToString(text), size, wrap ? w : 0);
    if (TW.probeTexts) TW.probeTexts.push(lines.join('\n'));
    var ctx = TW.ctx;
    ctx.fillStyle = TW.colour(r, g, b, a);
    ctx.textBaseline = 'alphabetic';
    var column = align % 3;  // left, centre, right
    var row = Math.floor(align / 3);  // upper, middle, lower
    ctx.textAlign = column === 0 ? 'left' : column === 1 ? 'center' : 'right';
    var left = column === 0 ? x : column === 1 ? x + w / 2 : x + w;
    var top = TW.canvas.height - y - h;
    var block = lines.length * size;
    if (row === 1) top += (h - block) / 2; else if (row === 2) top += h - block;
    var fontSize = size * TW.lineRatio;
    var baseline = (size - fontSize / TW.lineRatio) / 2 + fontSize * TW.ascentRatio;
    lines.forEach(function(line, i) { ctx.fillText(line, left, top + i * size + baseline); });
  },

  tw_measure_text__deps: ['$TW'],
  tw_measure_text: function(text, size, wrapWidth, out) {
    var lines = TW.layout(UTF8ToString(text), size, wrapWidth);
    var width = 0;
    lines.forEach(function(line) { width = Math.max(width, TW.ctx.measureText(line).width); });
    HEAPF32[out >> 2] = Math.ceil(width);
    HEAPF32[(out >> 2) + 1] = lines.length * size;
  },

  tw_gamepad_buttons: function() {
    if (!navigator.getGamepads) return 0;
    var held = 0;
    var pads = navigator.getGamepads();
    for (var i = 0; i < pads.length; i++) {
      var pad = pads[i];
      if (!pad) continue;
      for (var b = 0; b < pad.buttons.length && b < 32; b++) {
        if (pad.buttons[b].pressed) held |= (1 << b);
      }
    }
    return held >>> 0;
  },

  tw_audio_load__deps: ['$TW'],
  tw_audio_load: function(clip, file) {
    var audio = TW.ensureAudio();
    if (!audio) return;
    var path = UTF8ToString(file);
    var bytes;
    try { bytes = FS.readFile(path); } catch (e) { return; }
    audio.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength))
      .then(function(buffer) {
        TW.clips[clip] = buffer;
        Object.keys(TW.pending).forEach(function(channel) {
          var p = TW.pending[channel];
          if (p.clip === clip) { delete TW.pending[channel]; TW.startSource(+channel, clip, p.loop); }
        });
      }, function() { console.warn('tarnhollow: the sound ' + path + ' cannot be decoded'); });
  },

  tw_audio_channel__deps: ['$TW'],
  tw_audio_channel: function(channel, music) {
    var audio = TW.ensureAudio();
    if (!audio) return;
    var gain = audio.createGain();
    gain.connect(TW.master);
    TW.channels[channel] = {gain: gain, music: !!music, source: null};
  },

  tw_audio_play__deps: ['$TW'],
  tw_audio_play: function(channel, clip, loop) {
    var ch = TW.channels[channel];
    if (!ch) return;
    if (ch.music) {
      TW.channels.forEach(function(other, i) { if (other && other.music) TW.stopSource(i); });
    } else {
      TW.stopSource(channel);
    }
    TW.startSource(channel, clip, loop);
  },

  tw_audio_stop__deps: ['$TW'],
  tw_audio_stop: function(channel) { TW.stopSource(channel); },

  tw_audio_volume__deps: ['$TW'],
  tw_audio_volume: function(channel, volume) {
    var ch = TW.channels[channel];
    if (ch) ch.gain.gain.value = volume;
  },

  tw_audio_master__deps: ['$TW'],
  tw_audio_master: function(volume) {
    TW.masterVolume = volume;
    if (TW.master) TW.master.gain.value = volume;
  },

  tw_open_link: function(url) {
    var w = window.open(UTF8ToString(url), '_blank');
    if (!w) return 0;
    try { w.opener = null; } catch (e) {}
    return 1;
  },

  tw_share: function(subject, text) {
    if (!navigator.share) return 0;
    navigator.share({title: UTF8ToString(subject), text: UTF8ToString(text)}).catch(function() {});
    return 1;
  },

  tw_download: function(file) {
    var path = UTF8ToString(file);
    var bytes;
    try { bytes = FS.readFile(path); } catch (e) { return; }
    var url = URL.createObjectURL(new Blob([bytes], {type: 'application/json'}));
    var link = document.createElement('a');
    link.href = url;
    link.download = path.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
  },

  tw_set_fullscreen__deps: ['$TW'],
  tw_set_fullscreen: function(on) { TW.setFullscreen(!!on); },
  tw_is_fullscreen: function() { return document.fullscreenElement ? 1 : 0; },

  tw_set_clipboard: function(text) {
    var value = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(value).catch(function() {});
    }
  },

  tw_language: function(out, size) {
    var language = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    stringToUTF8(language, out, size);
    return lengthBytesUTF8(language);
  },

  tw_store_change__deps: ['$TW'],
  tw_store_change: function(removed, key, bytes, size) {
    TW.change(UTF8ToString(removed), UTF8ToString(key), HEAPU8.slice(bytes, bytes + size));
  },
});
