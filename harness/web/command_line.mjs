// Prints, as JSON, how to start an engine's browser on a display without a driver, as its user
// starts it (for a test that reads the page through the desktop's accessibility bus): its
// "command" line, its "environment" and its "application" name on the bus, from the engine's one
// adapter, with what the engine "cannot" do, by need. A profile folder that the caller made and
// removes holds what the browser writes.
//
// Usage: node harness/web/command_line.mjs <engine> <url> <profile folder>
import { desktop, engineNamed } from './browser.mjs';

const [name, url, profile] = process.argv.slice(2);
const engine = await engineNamed(name);
const shown = await engine.shownCommand({ url, profile, viewport: desktop.viewport });
console.log(JSON.stringify({ ...shown, cannot: engine.cannot }));
