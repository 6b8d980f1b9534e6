// Where the tests find the built programs: $VELMORA_BUILD, else build/ at the top.
import path from "node:path";
import { fileURLToPath } from "node:url";

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");
export const buildDir = process.env.VELMORA_BUILD || path.join(repoRoot, "build");
export const testTool = (name) => path.join(buildDir, "test-tools", name);
