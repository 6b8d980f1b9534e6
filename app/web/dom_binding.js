// The browser side of the page: applies each frame's batch of DOM edits in one call,
// delegates the browser's events at the root to the C++ runtime, and offers the timers,
// frames, storage, languages and downloads the C++ side asks for. Loaded into the page's
// module before the WebAssembly starts; the C++ side reaches it through velmoraBrowser.
// Written without ?. and ?? : the build's minifier does not know them.
var velmoraBrowser = (() => {
  // Opcodes of the edit batch (see app/ui/edit_batch.h).
  const DEFINE_NAME = 1, CREATE_ELEMENT = 2, CREATE_TEXT = 3, SET_ATTRIBUTE = 4,
    REMOVE_ATTRIBUTE = 5, SET_STYLE = 6, REMOVE_STYLE = 7, SET_TEXT = 8, APPEND_CHILD = 9,
    INSERT_BEFORE = 10, REMOVE = 11, SET_HANDLERS = 12;
  // Event kinds, in the order of app/ui/event.h.
  const KIND = { pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3, keydown: 4,
    keyup: 5, input: 6, scroll: 7, layout: 8, resize: 9, visibility: 10, inview: 11, wheel: 12 };
  const POINTER_TYPES = { mouse: 0, touch: 1, pen: 2 };
  const SVG_NS = "http://www.w3.org/2000/svg";
  const WINDOW_NODE = 0, ROOT_NODE = 1;
  // The first frame waits for the language's texts; a fetch that has not settled by then
  // is given up, and the page shows in English rather than staying blank.
  const LANGUAGE_FETCH_LIMIT_MS = 5000;

  const nodes = [window];
  const names = [];
  const decoder = new TextDecoder();
  const encoder = new TextEncoder();

  // Copies `bytes` into the module's memory for the length of one call of
  // `receive(address, length)`.
  const inModuleMemory = (bytes, receive) => {
    const at = _malloc(Math.max(bytes.length, 1));
    HEAPU8.set(bytes, at);
    receive(at, bytes.length);
    _free(at);
  };
  const timers = new Map();
  let frameRequested = false;
  let layoutObserver = null;
  let viewObserver = null;
  // The page marks its topmost dialog aria-modal="true" (and the dialogs under it inert);
  // the focus follows the mark. `modal` is the marked dialog the focus was settled for; each
  // dialog keeps, as velmoraReturnTo, the element that had the focus before it was first
  // marked, and `focusToReturn` waits for a dialog to be marked again when the element the
  // focus goes back to lies in a dialog still inert.
  let modal = null;
  let focusToReturn = null;
  let modalsChanged = false;
  let focusWanted = null;  // the element marked data-focus in the batch being applied
  const FOCUSABLE = '[tabindex="0"], button, input, textarea, select, a[href]';

  function forget(node) {
    if (node.velmoraId !== undefined) nodes[node.velmoraId] = undefined;
    if (node.nodeType === Node.ELEMENT_NODE) {
      if (layoutObserver) layoutObserver.unobserve(node);
      if (viewObserver) viewObserver.unobserve(node);
    }
    for (let child = node.firstChild; child; child = child.nextSibling) forget(child);
  }

  function observeLayout(node, wanted) {
    if (!layoutObserver) layoutObserver = new ResizeObserver((entries) => {
      for (const entry of entries) {
        // The border box: the size the view's own width and height describe.
        const box = entry.borderBoxSize && entry.borderBoxSize[0];
        const width = box ? box.inlineSize : entry.contentRect.width;
        const height = box ? box.blockSize : entry.contentRect.height;
        dispatch(entry.target.velmoraId, KIND.layout, {}, { width, height });
      }
    });
    if (wanted) layoutObserver.observe(node);
    else layoutObserver.unobserve(node);
  }

  // Tells a node whether any of it shows in the window (scrolled out of a sheet, it does not).
  function observeInView(node, wanted) {
    if (!wanted && !viewObserver) return;
    if (!viewObserver) viewObserver = new IntersectionObserver((entries) => {
      for (const entry of entries) {
        dispatch(entry.target.velmoraId, KIND.inview, {}, { visible: entry.isIntersecting });
      }
    });
    if (wanted) viewObserver.observe(node);
    else viewObserver.unobserve(node);
  }

  // The wheel is listened for only on the nodes that handle it, and not passively, so that
  // they can keep it from scrolling; the runtime takes the event up the tree from the innermost.
  function wheelTurned(event) {
    event.stopPropagation();
    dispatch(targetNode(event), KIND.wheel, event, { wheelDelta: event.deltaY });
  }

  function listenWheel(node, wanted) {
    if (wanted) node.addEventListener("wheel", wheelTurned, { passive: false });
    else node.removeEventListener("wheel", wheelTurned);
  }

  function applyBatch(wordsAt, wordCount, bytesAt, byteCount) {
    const words = HEAPU32.subarray(wordsAt >> 2, (wordsAt >> 2) + wordCount);
    const bytes = HEAPU8.subarray(bytesAt, bytesAt + byteCount);
    const text = (at) => decoder.decode(bytes.subarray(words[at], words[at] + words[at + 1]));
    for (let i = 0; i < words.length;) {
      const node = nodes[words[i + 1]];
      switch (words[i]) {
        case DEFINE_NAME: names[words[i + 1]] = text(i + 2); i += 4; break;
        case CREATE_ELEMENT: {
          const name = names[words[i + 2]];
          const created = words[i + 3] === 1 ? document.createElementNS(SVG_NS, name) : document.createElement(name);
          created.velmoraId = words[i + 1];
          nodes[words[i + 1]] = created;
          i += 4;
          break;
        }
        case CREATE_TEXT: {
          const created = document.createTextNode(text(i + 2));
          created.velmoraId = words[i + 1];
          nodes[words[i + 1]] = created;
          i += 4;
          break;
        }
        case SET_ATTRIBUTE: {
          const name = names[words[i + 2]];
          node.setAttribute(name, text(i + 3));
          if (name === "aria-modal") modalsChanged = true;
          if (name === "data-focus") focusWanted = node;
          i += 5;
          break;
        }
        case REMOVE_ATTRIBUTE: node.removeAttribute(names[words[i + 2]]); i += 3; break;
        case SET_STYLE: node.style.setProperty(names[words[i + 2]], text(i + 3)); i += 5; break;
        case REMOVE_STYLE: node.style.removeProperty(names[words[i + 2]]); i += 3; break;
        case SET_TEXT: node.data = text(i + 2); i += 4; break;
        case APPEND_CHILD: node.appendChild(nodes[words[i + 2]]); i += 3; break;
        case INSERT_BEFORE: node.insertBefore(nodes[words[i + 2]], nodes[words[i + 3]]); i += 4; break;
        case REMOVE: node.remove(); forget(node); modalsChanged = modalsChanged || modal !== null; i += 2; break;
        case SET_HANDLERS:
          observeLayout(node, (words[i + 2] >>> KIND.layout) & 1);
          observeInView(node, (words[i + 2] >>> KIND.inview) & 1);
          listenWheel(node, (words[i + 2] >>> KIND.wheel) & 1);
          i += 3;
          break;
        default: throw new Error("unknown edit " + words[i]);
      }
    }
    if (modalsChanged) settleFocus();
    // A control the page marked just now takes the focus (the keyboard moved there).
    if (focusWanted) {
      focusWanted.focus();
      focusWanted = null;
    }
  }

  // A dialog that takes the mark takes the focus; one that loses it (it closed) gives the
  // focus back to where it was. The page redraws a covered sheet a frame after the one that
  // covers it, so for that frame two dialogs may be marked: the newly marked one is the top.
  function settleFocus() {
    modalsChanged = false;
    const marked = Array.from(document.querySelectorAll('[aria-modal="true"]'));
    const top = marked.filter((node) => node !== modal).pop() || (marked.length ? modal : null);
    if (top === modal) return;
    const left = modal;
    modal = top;
    if (top) takeFocus(top);
    if (left) giveFocusBack(left);
  }

  function takeFocus(dialog) {
    if (!dialog.velmoraReturnTo) dialog.velmoraReturnTo = document.activeElement;
    const wanted = focusToReturn && dialog.contains(focusToReturn) ? focusToReturn : dialog;
    focusToReturn = null;
    wanted.focus({ preventScroll: true });
  }

  // A dialog covered by another keeps the focus's way back for when it closes.
  function giveFocusBack(dialog) {
    const active = document.activeElement;
    const lost = !active || active === document.body || dialog.contains(active);
    if (!lost) return;
    const returnTo = dialog.velmoraReturnTo;
    dialog.velmoraReturnTo = null;
    if (!returnTo || !returnTo.isConnected) return;
    if (returnTo.closest("[inert]")) focusToReturn = returnTo;
    else returnTo.focus({ preventScroll: true });
  }

  // Tab and Shift+Tab go round the controls of the topmost dialog.
  function keepTabInside(event) {
    if (event.key !== "Tab" || !modal) return;
    const dialog = modal;
    const stops = Array.from(dialog.querySelectorAll(FOCUSABLE))
      .filter((stop) => stop.getClientRects().length > 0);
    const active = document.activeElement;
    const inside = dialog.contains(active) && active !== dialog;
    if (!stops.length) {
      event.preventDefault();
      return;
    }
    const first = stops[0], last = stops[stops.length - 1];
    if (event.shiftKey && (!inside || active === first)) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && (!inside || active === last)) {
      event.preventDefault();
      first.focus();
    }
  }

  // The node of the runtime that an event happened on: the nearest one up from the target.
  function targetNode(event) {
    for (let at = event.target; at; at = at.parentNode) {
      if (at.velmoraId !== undefined) return at.velmoraId;
    }
    return WINDOW_NODE;
  }

  // Hands an event to the C++ runtime and acts on its answer.
  // `event` is the browser's event, or an empty object for the window's own; `fields`
  // carries what the event does not.
  function dispatch(target, kind, event, fields) {
    const given = Object.assign({ text: "", scrollLeft: 0, scrollTop: 0, wheelDelta: 0, width: 0, height: 0, visible: true, hidden: false }, fields);
    const key = encoder.encode(event.key || "");
    const typed = encoder.encode(given.text);
    const scratch = _velmora_scratch(key.length + typed.length);
    HEAPU8.set(key, scratch);
    HEAPU8.set(typed, scratch + key.length);
    const answer = _velmora_dispatch(target, kind, event.clientX || 0, event.clientY || 0,
      event.pointerId || 0, POINTER_TYPES[event.pointerType] || 0, event.button || 0,
      scratch, key.length, typed.length, given.scrollLeft, given.scrollTop, given.wheelDelta,
      given.width, given.height, given.visible, given.hidden, !!event.shiftKey);
    if (answer & 1) event.preventDefault();
    const captureNode = answer >>> 1;
    if (captureNode && nodes[captureNode]) {
      try { nodes[captureNode].setPointerCapture(event.pointerId); } catch (gone) { /* pointer gone */ }
    }
  }

  // The older way to the clipboard, for pages without the asynchronous clipboard.
  function copyThroughSelection(text) {
    const area = document.createElement("textarea");
    area.value = text;
    area.style.cssText = "position:fixed;left:-9999px;top:0";
    document.body.appendChild(area);
    area.select();
    let copied = false;
    try { copied = document.execCommand("copy"); } catch (refused) { copied = false; }
    area.remove();
    return copied;
  }

  function windowActive() {
    return document.visibilityState === "visible" && document.hasFocus();
  }

  function attach(root) {
    nodes[ROOT_NODE] = root;
    root.velmoraId = ROOT_NODE;
    for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel"]) {
      root.addEventListener(type, (event) => dispatch(targetNode(event), KIND[type], event, {}));
    }
    root.addEventListener("input", (event) => dispatch(targetNode(event), KIND.input, event, { text: event.target.value }));
    root.addEventListener("scroll", (event) => dispatch(targetNode(event), KIND.scroll, event,
      { scrollLeft: event.target.scrollLeft, scrollTop: event.target.scrollTop }), true);
    window.addEventListener("keydown", keepTabInside);
    for (const type of ["keydown", "keyup"]) {
      window.addEventListener(type, (event) => dispatch(targetNode(event), KIND[type], event, {}));
    }
    window.addEventListener("resize", () => dispatch(WINDOW_NODE, KIND.resize, {},
      { width: window.innerWidth, height: window.innerHeight }));
    const visibility = () => dispatch(WINDOW_NODE, KIND.visibility, {},
      { visible: windowActive(), hidden: document.visibilityState === "hidden" });
    document.addEventListener("visibilitychange", visibility);
    window.addEventListener("focus", visibility);
    window.addEventListener("blur", visibility);
  }

  return {
    attach,
    applyBatch,
    requestFrame() {
      if (frameRequested) return;
      frameRequested = true;
      requestAnimationFrame((time) => {
        frameRequested = false;
        _velmora_frame(time);
      });
    },
    setTimer(id, delay, repeating) {
      const fire = () => {
        if (!repeating) timers.delete(id);
        _velmora_timer_fired(id);
      };
      timers.set(id, repeating ? setInterval(fire, delay) : setTimeout(fire, delay));
    },
    clearTimer(id) {
      clearTimeout(timers.get(id));
      clearInterval(timers.get(id));
      timers.delete(id);
    },
    windowActive,
    // The platform's share sheet where there is one; else the clipboard. Answers the
    // ShareOutcome: 0 offered, 1 copied, 2 unavailable.
    share(text) {
      if (navigator.share) {
        navigator.share({ text }).catch(() => { /* cancelled: nothing to do */ });
        return 0;
      }
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(text).catch(() => copyThroughSelection(text));
        return 1;
      }
      return copyThroughSelection(text) ? 1 : 2;
    },
    download(name, type, bytes) {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(new Blob([bytes], { type }));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 4000);
    },
    // Draws an SVG document through an image onto a canvas and hands the PNG's bytes to
    // _velmora_picture_ready (none when the browser could not draw or encode it).
    rasterisePng(id, svg, size) {
      const answer = (bytes) =>
        inModuleMemory(bytes, (at, length) => _velmora_picture_ready(id, at, length));
      const source = URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" }));
      const image = new Image(size, size);
      image.onload = () => {
        URL.revokeObjectURL(source);
        const canvas = document.createElement("canvas");
        canvas.width = size;
        canvas.height = size;
        try {
          canvas.getContext("2d").drawImage(image, 0, 0, size, size);
          canvas.toBlob((png) => {
            if (!png) return answer(new Uint8Array(0));
            png.arrayBuffer().then((buffer) => answer(new Uint8Array(buffer)),
                                   () => answer(new Uint8Array(0)));
          }, "image/png");
        } catch (refused) {
          answer(new Uint8Array(0));
        }
      };
      image.onerror = () => {
        URL.revokeObjectURL(source);
        answer(new Uint8Array(0));
      };
      image.src = source;
    },
    openExternal(url) {
      window.open(url, "_blank", "noopener");
    },
    // Fetches a language's texts from the served files and hands their bytes to
    // _velmora_language_texts (none when they cannot be read, or not within
    // LANGUAGE_FETCH_LIMIT_MS).
    fetchLanguageTexts(language, address) {
      const answer = (bytes) =>
        inModuleMemory(bytes, (at, length) => _velmora_language_texts(language, at, length));
      const overdue = new AbortController();
      const limit = setTimeout(() => overdue.abort(), LANGUAGE_FETCH_LIMIT_MS);
      fetch(address, { signal: overdue.signal })
        .then((response) => (response.ok ? response.arrayBuffer() : new ArrayBuffer(0)))
        .then((buffer) => answer(new Uint8Array(buffer)), () => answer(new Uint8Array(0)))
        .then(() => clearTimeout(limit));
    },
    // Sends a command to the desktop host (velmoraHost, which the host's own script
    // defines) and hands its answer, as JSON or as the error's text, to
    // _velmora_host_answered; in a browser there is no host and the answer is a failure.
    askHost(id, command, argumentsJson) {
      const answer = (ok, text) =>
        inModuleMemory(encoder.encode(text), (at, length) =>
          _velmora_host_answered(id, ok, at, length));
      if (!window.velmoraHost) return void setTimeout(() => answer(false, "no desktop host"));
      window.velmoraHost
        .invoke(command, JSON.parse(argumentsJson))
        .then((value) => answer(true, JSON.stringify(value === undefined ? null : value)),
              (error) => answer(false, String((error && error.message) || error)));
    },
  };
})();
