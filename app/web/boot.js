// Starts the page: the module factory finds its .wasm beside this script.
Module();
