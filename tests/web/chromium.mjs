// Debian's Chromium, headless, driven through the DevTools protocol over a
// pipe (--remote-debugging-pipe: JSON messages ending in a NUL byte on file
// descriptors 3 and 4), and a static web server on 127.0.0.1 for the page.
// Node's own modules only.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';

const CHROMIUM = process.env.RINGMARK_CHROMIUM || '/usr/bin/chromium';

// What the machine's network and a fresh profile would otherwise bring in:
// background requests to Google's hosts (refused here), first-run pages,
// updates. No GPU: WebGL through SwiftShader, in software.
const FLAGS = [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--enable-unsafe-swiftshader', '--disable-extensions', '--hide-scrollbars',
    '--mute-audio', '--no-default-browser-check', '--remote-debugging-pipe',
];

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8',
};

// Serves the files of `folder` as any static web server would; delay(file,
// ms) holds a file back as a slow connection does; stop() takes the server
// off the network, open connections included (a page that works "offline"
// must then do without it).
export async function serve(folder) {
    const sockets = new Set();
    const requests = [];
    const delays = new Map();
    const server = createServer(async (request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
        requests.push(path);
        const delay = delays.get(path.replace(/^\//, ''));
        if (delay) await new Promise((resolve) => setTimeout(resolve, delay));
        const file = join(folder, path);
        let body;
        try {
            if (!file.startsWith(folder) || !statSync(file).isFile()) throw new Error();
            body = readFileSync(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {
            'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
            'Content-Length': body.length,
        });
        response.end(body);
    });
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return {
        origin: `http://127.0.0.1:${server.address().port}`,
        requests,
        delay: (file, ms) => delays.set(file, ms),
        stop: () => new Promise((resolve) => {
            server.close(resolve);
            for (const socket of sockets) socket.destroy();
        }),
    };
}

// A headless Chromium with a profile of its own; extra command-line flags
// (say --lang=de-DE) after the fixed ones.
export async function launch(extraFlags = []) {
    const profile = mkdtempSync(join(tmpdir(), 'ringmark-chromium-'));
    const child = spawn(CHROMIUM, [...FLAGS, `--user-data-dir=${profile}`, ...extraFlags,
                                   'about:blank'],
                        // A process group of its own: its helpers end with it.
                        { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
    let log = '';
    child.stderr.on('data', (chunk) => { log += chunk; });
    const browser = new Browser(child, profile, () => log);
    await browser.send('Browser.getVersion');
    return browser;
}

class Browser {
    constructor(child, profile, log) {
        this.child = child;
        this.profile = profile;
        this.log = log;
        this.nextId = 1;
        this.pending = new Map();
        this.listeners = new Set();
        let buffer = Buffer.alloc(0);
        child.stdio[4].on('data', (chunk) => {
            buffer = Buffer.concat([buffer, chunk]);
            let end;
            while ((end = buffer.indexOf(0)) >= 0) {
                this.receive(JSON.parse(buffer.subarray(0, end).toString('utf8')));
                buffer = buffer.subarray(end + 1);
            }
        });
        this.exited = new Promise((resolve) => child.on('exit', resolve));
        this.exited.then(() => {
            for (const { reject } of this.pending.values()) {
                reject(new Error(`Chromium ended:\n${this.log()}`));
            }
        });
    }

    receive(message) {
        if (message.id !== undefined) {
            const call = this.pending.get(message.id);
            this.pending.delete(message.id);
            if (message.error) {
                call.reject(new Error(`${call.method}: ${message.error.message}`));
            } else {
                call.resolve(message.result);
            }
            return;
        }
        for (const listener of this.listeners) listener(message);
    }

    // One DevTools command, to the browser or (with sessionId) a page.
    send(method, params = {}, sessionId = undefined) {
        const id = this.nextId++;
        const message = { id, method, params };
        if (sessionId) message.sessionId = sessionId;
        return new Promise((resolve, reject) => {
            this.pending.set(id, { resolve, reject, method });
            this.child.stdio[3].write(JSON.stringify(message) + '\0');
        });
    }

    // The first event `method` of `sessionId` for which `test` holds,
    // after now.
    waitFor(method, sessionId, test = () => true) {
        return new Promise((resolve) => {
            const listener = (message) => {
                if (message.method === method && message.sessionId === sessionId &&
                    test(message.params)) {
                    this.listeners.delete(listener);
                    resolve(message.params);
                }
            };
            this.listeners.add(listener);
        });
    }

    async newPage() {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
        const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Page(this, sessionId, targetId);
        await page.send('Page.enable');
        await page.send('Runtime.enable');
        return page;
    }

    async close() {
        try {
            await Promise.race([this.send('Browser.close'),
                                new Promise((resolve) => setTimeout(resolve, 5000))]);
        } catch { /* it ended on its own */ }
        if (this.child.exitCode === null) this.child.kill('SIGKILL');
        await this.exited;
        // Chromium's helper processes may outlive it for a moment, still
        // writing to the profile.
        try {
            process.kill(-this.child.pid, 'SIGKILL');
        } catch { /* all gone */ }
        rmSync(this.profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 });
    }
}

class Page {
    constructor(browser, sessionId, targetId) {
        this.browser = browser;
        this.sessionId = sessionId;
        this.targetId = targetId;
        this.console = [];
        browser.listeners.add((message) => {
            if (message.sessionId !== sessionId) return;
            if (message.method === 'Runtime.consoleAPICalled') {
                this.console.push(message.params.args.map((a) => a.value ?? a.description).join(' '));
            } else if (message.method === 'Runtime.exceptionThrown') {
                this.console.push(`exception: ${message.params.exceptionDetails.exception?.description ?? message.params.exceptionDetails.text}`);
            }
        });
    }

    send(method, params = {}) {
        return this.browser.send(method, params, this.sessionId);
    }

    waitFor(method, test) {
        return this.browser.waitFor(method, this.sessionId, test);
    }

    async navigate(url) {
        const loaded = this.waitFor('Page.loadEventFired');
        const { errorText } = await this.send('Page.navigate', { url });
        if (errorText) throw new Error(`${url}: ${errorText}`);
        await loaded;
    }

    // The value of a JavaScript expression in the page (awaited when it
    // is a promise).
    async evaluate(expression) {
        const { result, exceptionDetails } = await this.send('Runtime.evaluate', {
            expression, awaitPromise: true, returnByValue: true,
        });
        if (exceptionDetails) {
            throw new Error(`${expression}: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`);
        }
        return result.value;
    }

    // Polls `expression` until it is true-ish, up to `seconds`.
    async until(expression, seconds = 60) {
        const end = Date.now() + seconds * 1000;
        for (;;) {
            const value = await this.evaluate(expression);
            if (value) return value;
            if (Date.now() > end) {
                throw new Error(`still false after ${seconds} s: ${expression}\nconsole:\n${this.console.join('\n')}`);
            }
            await new Promise((resolve) => setTimeout(resolve, 100));
        }
    }

    // A left click at a point of the viewport, in CSS pixels, as the mouse
    // makes it: moved there, pressed, released.
    async click(x, y) {
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
        await this.send('Input.dispatchMouseEvent',
                        { type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount: 1 });
        await this.send('Input.dispatchMouseEvent',
                        { type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount: 1 });
    }

    // A key with Alt held, as the keyboard sends it.
    async altKey(letter) {
        const code = `Key${letter.toUpperCase()}`;
        const keyCode = letter.toUpperCase().charCodeAt(0);
        const alt = { key: 'Alt', code: 'AltLeft', windowsVirtualKeyCode: 18 };
        await this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...alt, modifiers: 1 });
        await this.send('Input.dispatchKeyEvent',
                        { type: 'rawKeyDown', key: letter, code, windowsVirtualKeyCode: keyCode, modifiers: 1 });
        await this.send('Input.dispatchKeyEvent',
                        { type: 'keyUp', key: letter, code, windowsVirtualKeyCode: keyCode, modifiers: 1 });
        await this.send('Input.dispatchKeyEvent', { type: 'keyUp', ...alt, modifiers: 0 });
    }

    // A PNG of the viewport's area `clip` (CSS pixels), at the device's
    // pixel ratio.
    async screenshot(clip) {
        const params = { format: 'png' };
        if (clip) params.clip = { ...clip, scale: 1 };
        const { data } = await this.send('Page.captureScreenshot', params);
        return Buffer.from(data, 'base64');
    }
}
