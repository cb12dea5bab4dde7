// WebKitGTK, the engine of every browser on an iPhone, as Debian has it: its MiniBrowser driven by
// WebKitWebDriver through selenium-webdriver, on an X server of its own. Nothing is downloaded:
// the driver is named, so that selenium looks for none.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createServer } from 'node:net';

import { Builder, By, Key } from 'selenium-webdriver';
import { Origin, Pointer } from 'selenium-webdriver/lib/input.js';

import { patienceMs } from '../patience.mjs';

export const name = 'webkit';
const miniBrowser = process.env.KADENZO_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebKit keeps at most this many characters in a text field, also where the page sets no limit.
export const fieldLength = 524288;

export const cannot = {
    touch: 'WebKitWebDriver sends a tap as a mouse click',
    coarsePointer: 'WebKitGTK takes the kind of pointer from the X server, which has a mouse only',
    pixelRatio: 'MiniBrowser draws at one device pixel per CSS pixel',
    pageErrors: 'WebKitWebDriver reports no errors of the page under automation',
    installability: 'WebKit has no installability report',
    forcedColors: 'WebKit has no forced colours mode to emulate',
    textSize: "MiniBrowser takes no text size from its command line, and its driver can't set one",
    describeButton: 'WebKitGTK gives a button no description over AT-SPI, from aria-describedby or aria-description',
};

// The roles the tests look for, and the elements that can have them, which the browser's own
// computed role and accessible name then tell apart.
const candidates = {
    alertdialog: '[role=alertdialog]',
    button: 'button, [role=button]',
    group: 'fieldset, [role=group]',
    heading: 'h1, h2, h3, h4, h5, h6, [role=heading]',
    img: 'svg, img, [role=img]',
    status: 'output, [role=status]',
    textbox: 'input, [role=textbox]',
};

const keyNames = {
    Tab: Key.TAB,
    Enter: Key.ENTER,
    Escape: Key.ESCAPE,
    Space: Key.SPACE,
    Backspace: Key.BACK_SPACE,
    Delete: Key.DELETE,
    Home: Key.HOME,
    End: Key.END,
    ArrowLeft: Key.ARROW_LEFT,
    ArrowRight: Key.ARROW_RIGHT,
    NumpadEnter: Key.ENTER,
    F2: Key.F2,
    Shift: Key.SHIFT,
    Control: Key.CONTROL,
};
const keysOf = (combination) => combination.split('+').map((key) => keyNames[key] ?? key);

async function freePort() {
    const server = createServer();
    server.listen(0, '127.0.0.1');
    await once(server, 'listening');
    const { port } = server.address();
    server.close();
    return port;
}

// An Xvfb on a free display, as tools/with-xvfb starts one.
async function startXvfb({ width, height }) {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp'], {
        stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    });
    const [display] = await once(xvfb.stdio[3], 'data');
    return { display: `:${String(display).trim()}`, stop: () => xvfb.kill() };
}

// A dark scheme is a dark GTK theme, which MiniBrowser inherits from its driver and tells the page.
async function startDriver(display, colorScheme) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
        env: { ...process.env, DISPLAY: display, ...(colorScheme === 'dark' ? { GTK_THEME: 'Adwaita:dark' } : {}) },
        stdio: 'ignore',
    });
    const url = `http://127.0.0.1:${port}`;
    for (let attempt = 0; attempt < 100; attempt += 1) {
        try {
            await fetch(`${url}/status`);
            return { url, stop: () => driver.kill() };
        } catch {
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }
    driver.kill();
    throw new Error('WebKitWebDriver did not start');
}

function webDriverPage(driver) {
    async function element(target) {
        if (typeof target === 'string') {
            return driver.wait(async () => (await driver.findElements(By.css(target)))[0], patienceMs, `no ${target}`);
        }
        return driver.wait(
            async () => (await matching(target))[0],
            patienceMs,
            `no ${target.role} named ${target.name}`,
        );
    }
    async function matching({ role, name }) {
        const found = [];
        for (const candidate of await driver.findElements(By.css(candidates[role]))) {
            // What is not shown is not in the accessibility tree either.
            if (
                (await candidate.isDisplayed()) &&
                (await candidate.getAriaRole()) === role &&
                (name === undefined || (await candidate.getAccessibleName()) === name)
            ) {
                found.push(candidate);
            }
        }
        return found;
    }
    const run = (fn, args) => driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args);
    return {
        goto: (url) => driver.get(url),
        reload: () => driver.navigate().refresh(),
        evaluate: (fn, ...args) => run(fn, args),
        // Run as the driver runs its own scripts: the page's policy refuses an inline script.
        async addScript(source) {
            await driver.executeScript(source);
        },
        async evaluateOn(target, fn, ...args) {
            return run(fn, [await element(target), ...args]);
        },
        async idsOf(target) {
            return Promise.all((await matching(target)).map((found) => found.getAttribute('id')));
        },
        async click(target) {
            await (await element(target)).click();
        },
        async tap(target) {
            const finger = new Pointer('finger', Pointer.Type.TOUCH);
            await driver
                .actions({ devices: [finger] })
                .move({ origin: await element(target) })
                .press()
                .release()
                .perform();
        },
        // A click at a point of the viewport, in CSS pixels; WebKit has no touch.
        async clickAt(x, y) {
            await driver.actions().move({ x, y, origin: Origin.VIEWPORT }).press().release().perform();
        },
        type: (text) => driver.actions().sendKeys(text).perform(),
        async press(combination) {
            const keys = keysOf(combination);
            let actions = driver.actions();
            for (const key of keys) {
                actions = actions.keyDown(key);
            }
            for (const key of keys.reverse()) {
                actions = actions.keyUp(key);
            }
            await actions.perform();
        },
        keyDown: (key) => driver.actions().keyDown(keysOf(key)[0]).perform(),
        keyUp: (key) => driver.actions().keyUp(keysOf(key)[0]).perform(),
        async screenshot(target) {
            return Buffer.from(await (target ? await element(target) : driver).takeScreenshot(), 'base64');
        },
    };
}

// MiniBrowser as its user starts it on a display, without its driver, its data in the profile
// folder: its command line, what it needs in its environment, and its name on the AT-SPI bus.
// (MiniBrowser takes no window size from its command line.)
export function shownCommand({ url, profile }) {
    return {
        application: 'MiniBrowser',
        command: [miniBrowser, url],
        environment: { XDG_DATA_HOME: profile, XDG_CACHE_HOME: profile },
    };
}

export async function launch({ viewport, colorScheme = 'light' }) {
    const xvfb = await startXvfb(viewport);
    const server = await startDriver(xvfb.display, colorScheme);
    try {
        const driver = await new Builder()
            .usingServer(server.url)
            .withCapabilities({
                browserName: 'MiniBrowser',
                // Full screen, MiniBrowser shows no toolbar, which keeps it from being narrower
                // than a phone.
                'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation', '--full-screen'] },
            })
            .build();
        await driver
            .manage()
            .window()
            .setRect({ x: 0, y: 0, ...viewport });
        return {
            version: `WebKitGTK ${(await driver.getCapabilities()).get('browserVersion')}`,
            page: webDriverPage(driver),
            async close() {
                await driver.quit();
                server.stop();
                xvfb.stop();
            },
        };
    } catch (error) {
        server.stop();
        xvfb.stop();
        throw error;
    }
}
