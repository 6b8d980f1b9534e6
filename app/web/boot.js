// Starts the page: the module factory finds its .wasm beside this script, and the page
// starts once the module is ready. Should the module abort, in its start or later, the page
// loads afresh (abort_recovery.js).
Module({ onAbort: velmoraAbortRecovery.onAbort }).then((module) => module._velmora_start());
