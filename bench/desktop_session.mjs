// The desktop a measured run starts the program on: a private X server, a home of its own
// with a runtime folder and a session bus, and Openbox, in the caller's environment
// otherwise. (In the window tests' narrower environment the page went on ticking while
// minimised.)
import { spawn } from "node:child_process";
import { startXServer, makeHome, startSessionBus } from "../tests/host/support.mjs";

// Resolves to the environment to start the program in and a function that ends the desktop.
export async function startDesktop() {
  const xserver = await startXServer();
  const home = (await makeHome(xserver.display)).env;
  const env = { ...process.env, DISPLAY: home.DISPLAY, HOME: home.HOME,
    XDG_RUNTIME_DIR: home.XDG_RUNTIME_DIR, DBUS_SESSION_BUS_ADDRESS: home.DBUS_SESSION_BUS_ADDRESS };
  const stopSessionBus = await startSessionBus(env);
  const windowManager = spawn("openbox", [], { env, stdio: "ignore" });
  await new Promise((resolve) => setTimeout(resolve, 2000));  // running before the window maps
  return {
    env,
    stop() {
      windowManager.kill();
      stopSessionBus();
      xserver.stop();
    },
  };
}
