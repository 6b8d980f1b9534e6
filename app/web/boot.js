// Starts the page: the module factory finds its .wasm beside this script. Should the module
// abort, the page loads afresh (abort_recovery.js).
Module({ onAbort: velmoraAbortRecovery.onAbort });
