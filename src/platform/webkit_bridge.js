// The script bridge of the WebKitGTK host: velmoraHost.invoke(command, args) posts the
// command to the host as JSON text and returns a promise of its answer. Text crosses to the
// host as one string, whose length the host checks before it reads it; an object would be
// rebuilt whole in the host first, however large.
Object.defineProperty(window, "velmoraHost", {
  value: Object.freeze({
    invoke: (cmd, args) => window.webkit.messageHandlers.velmora.postMessage(JSON.stringify({ cmd, args })),
  }),
});
