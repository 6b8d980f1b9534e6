// The script bridge of the WebKitGTK host: velmoraHost.invoke(command, args) posts the
// command to the host and returns a promise of its answer.
Object.defineProperty(window, "velmoraHost", {
  value: Object.freeze({
    invoke: (cmd, args) => window.webkit.messageHandlers.velmora.postMessage({ cmd, args }),
  }),
});
