// The page as a user meets it: served from 127.0.0.1 by a static web server,
// opened in Debian's headless Chromium, clicked and typed at through the
// DevTools protocol, looked at in screenshots, read through the page's
// copy of the window's accessibility tree (what a screen reader reads).
//
//   node page_test.mjs CASE
//
// The environment names the page's folder (RINGMARK_SITE), the snapshot
// tool of the build for this machine (RINGMARK_SNAPSHOT) with a fontconfig
// set-up that has the faces the page brings and nothing else
// (RINGMARK_FONTCONFIG), and where pictures of a failure go
// (RINGMARK_ARTIFACTS).
import { spawnSync } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { launch, serve } from './chromium.mjs';
import { compare, decode, encode } from './png.mjs';

const SITE = process.env.RINGMARK_SITE;
const ARTIFACTS = process.env.RINGMARK_ARTIFACTS;
const DESIGN = { width: 681, height: 450 };
// A desktop's viewport, larger than the window.
const DESKTOP = { width: 1024, height: 768, deviceScaleFactor: 1, mobile: false };

let failures = 0;
function check(condition, message) {
    if (!condition) {
        ++failures;
        console.log(`FAIL: ${message}`);
    }
    return condition;
}

function keep(name, picture) {
    mkdirSync(ARTIFACTS, { recursive: true });
    const file = join(ARTIFACTS, `${name}.png`);
    writeFileSync(file, Buffer.isBuffer(picture) ? picture : encode(picture));
    return file;
}

// The snapshot tool of the build for this machine: the window as Linux
// draws it on the offscreen platform with the page's faces, in the
// neutral locale, after clicks on the named controls.
function snapshotTool(args) {
    const run = spawnSync(process.env.RINGMARK_SNAPSHOT, ['-platform', 'offscreen', ...args], {
        env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8', TZ: 'UTC',
               FONTCONFIG_FILE: process.env.RINGMARK_FONTCONFIG },
        encoding: 'utf8',
    });
    if (run.status !== 0) throw new Error(`ringmark-snapshot ${args.join(' ')}: ${run.stderr}`);
    return run.stdout;
}

function linuxWindow(name, controls = []) {
    const file = join(ARTIFACTS, `${name}-linux.png`);
    mkdirSync(ARTIFACTS, { recursive: true });
    snapshotTool([file, ...controls]);
    return decode(readFileSync(file));
}

// Where the named controls are in the window: {name: {x, y, width, height}}.
const places = {};
function place(name) {
    if (!places[name]) {
        const [, x, y, width, height] = snapshotTool(['--where', name]).trim().split(' ');
        places[name] = { x: +x, y: +y, width: +width, height: +height };
    }
    return places[name];
}

async function openPage(browser, site, { viewport = DESKTOP, zone = 'UTC' } = {}) {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', viewport);
    await page.send('Emulation.setTimezoneOverride', { timezoneId: zone });
    await page.navigate(`${site.origin}/ringmark.html`);
    await page.until('window.ringmarkPage.firstPaint !== null || window.ringmarkPage.problem');
    const problem = await page.evaluate('window.ringmarkPage.problem');
    if (problem) throw new Error(`the page says: ${problem}`);
    return page;
}

async function windowRect(page) {
    return page.evaluate(`(() => {
        const r = document.getElementById('screen').getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height };
    })()`);
}

// Clicks the middle of a control, where the page shows it.
async function clickControl(page, name) {
    const rect = await windowRect(page);
    const scale = rect.width / DESIGN.width;
    const p = place(name);
    await page.click(rect.x + (p.x + p.width / 2) * scale, rect.y + (p.y + p.height / 2) * scale);
}

// The texts of the window as the page's copy of it has them, by what they
// are ("Four-band value in ohm", "Date and time").
async function readouts(page) {
    return page.evaluate(`Object.fromEntries([...document.querySelectorAll('#mirror p[data-label]')]
        .filter((p) => p.dataset.label).map((p) => [p.dataset.label, p.lastChild.textContent]))`);
}

// Waits until the readout `label` shows `text`, and says so where it does
// not within 20 s.
async function expectReadout(page, label, text) {
    const end = Date.now() + 20000;
    let shown;
    while ((shown = (await readouts(page))[label]) !== text && Date.now() < end) {
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return check(shown === text, `${label}: "${shown}", not "${text}"`);
}

// The window as the page shows it, in device pixels.
async function pageWindow(page) {
    const rect = await windowRect(page);
    // Two frames: whatever Qt drew last is on the screen.
    await page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
    return decode(await page.screenshot(rect));
}

// The clock line shows the second each picture was taken in: it is left out
// of the comparison (its texts are checked on their own).
function clockRect() {
    return place('Label15');
}

function sameAsLinux(name, web, linux) {
    const result = compare(web, linux, [clockRect()]);
    if (result.count === 0) return true;
    check(false, `${name}: ${result.why ?? `${result.count} pixels differ from Linux's, ` +
          `by up to ${result.largest}, within (${result.box.left},${result.box.top})-` +
          `(${result.box.right},${result.box.bottom})`}; pictures in ${ARTIFACTS}`);
    keep(`${name}-web`, web);
    if (result.diff) keep(`${name}-diff`, result.diff);
    return false;
}

// Readouts after clicks, from the tables the model's tests hold:
// controls | readouts that follow.
const PICKS = [
    [['Color111', 'Color128', 'Color132', 'Color149G'],
     { 'Four-band value in ohm': '1800', 'Four-band value in kiloohm': '1.8',
       'Four-band value in megaohm': '0.0018', 'Four-band tolerance in percent': '+/- 5' }],
    [['Color114', 'Color127', 'Color132', 'NoneColor'],
     { 'Four-band value in ohm': '4700', 'Four-band value in kiloohm': '4.7',
       'Four-band value in megaohm': '0.0047', 'Four-band tolerance in percent': '+/- 20' }],
    [['Color119', 'Color129', 'Color137', 'Color149S'],
     { 'Four-band value in ohm': '990000000', 'Four-band value in kiloohm': '990000',
       'Four-band value in megaohm': '990', 'Four-band tolerance in percent': '+/- 10' }],
    [['Color211', 'Color220', 'Color230', 'Color242', 'Color258'],
     { 'Five-band value in ohm': '10000', 'Five-band value in kiloohm': '10',
       'Five-band value in megaohm': '0.01', 'Five-band tolerance in percent': '+/- 0.05' }],
];

// The clock line as the page's copy of the window has it.
async function clockLine(page) {
    return (await readouts(page))['Date and time'];
}

// Today's date and this hour in `zone`, as numbers, before and after
// `read`: the clock line must show one of them (an hour may turn between).
async function aroundNow(zone, read) {
    const at = () => {
        const parts = new Intl.DateTimeFormat('en-US-u-nu-latn', {
            timeZone: zone, year: 'numeric', month: 'numeric', day: 'numeric',
            hour: 'numeric', hourCycle: 'h23' }).formatToParts(new Date());
        const get = (type) => +parts.find((p) => p.type === type).value;
        return { day: get('day'), month: get('month'), year: get('year'), hour: get('hour') };
    };
    const before = at();
    const value = await read();
    return { value, times: [before, at()] };
}

// Latin digits for Arabic-Indic ones.
const latin = (text) => text.replace(/[\u0660-\u0669]/g, (d) => String(d.charCodeAt(0) - 0x660));

// What a browser set to a language shows: its decimal separator in the
// values, its date and time in the clock line (the date's day, month and
// year in the order of `date`, matched on the text with Latin digits; the
// time with seconds), with the window's texts otherwise unchanged.
const LOCALES = {
    'de-DE': { separator: ',', clock: /^(\d+)\.(\d+)\.(\d{4}) , {3}(\d\d):\d\d:\d\d$/,
               date: ['day', 'month', 'year'] },
    'fr-FR': { separator: ',', clock: /^(\d\d)\/(\d\d)\/(\d{4}) , {3}(\d\d):\d\d:\d\d$/,
               date: ['day', 'month', 'year'] },
    // Arabic-Indic digits, right-to-left marks in the date, "ص" or "م"
    // after a 12-hour time.
    'ar-EG': { separator: '\u066B',
               clock: /^(\d+)\u200F\/(\d+)\u200F\/(\d{4}) , {3}(\d+):\d\d:\d\d\s[\u0635\u0645]$/,
               date: ['day', 'month', 'year'], twelveHours: true, arabicDigits: true },
};

async function locale(browser, site, tag) {
    const zone = 'Europe/Berlin';
    const want = LOCALES[tag];
    const page = await openPage(browser, site, { zone });
    for (const control of ['Color114', 'Color127', 'Color132']) await clickControl(page, control);
    await expectReadout(page, 'Four-band value in ohm', '4700');
    await expectReadout(page, 'Four-band value in kiloohm', `4${want.separator}7`);
    await expectReadout(page, 'Four-band value in megaohm', `0${want.separator}0047`);
    const { value: clock, times } = await aroundNow(zone, () => clockLine(page));
    if (want.arabicDigits) check(/[\u0660-\u0669]/.test(clock), `no Arabic-Indic digits in "${clock}"`);
    const match = latin(clock ?? '').match(want.clock);
    if (check(match, `the clock line "${clock}" is not written the ${tag} way`)) {
        const shown = {};
        want.date.forEach((part, i) => { shown[part] = +match[i + 1]; });
        shown.hour = +match[4];
        check(times.some((t) => t.day === shown.day && t.month === shown.month &&
                                t.year === shown.year &&
                                (want.twelveHours ? t.hour % 12 || 12 : t.hour) === shown.hour),
              `the clock line "${clock}" is not the time in ${zone}: ${JSON.stringify(times)}`);
    }
    // On the canvas: the kiloohm value is not what an English window shows
    // after the same clicks, the ohm value is.
    const web = await pageWindow(page);
    const english = linuxWindow('english', ['Color114', 'Color127', 'Color132']);
    check(compare(web, english, [clockRect()]).count > 0, 'the window looks as in English');
    for (const [box, same] of [['KOhm_TXT', false], ['Ohm_TXT', true]]) {
        const p = place(box);
        const differing = compare(web, english, [
            { x: 0, y: 0, width: DESIGN.width, height: p.y },
            { x: 0, y: p.y + p.height, width: DESIGN.width, height: DESIGN.height },
            { x: 0, y: p.y, width: p.x, height: p.height },
            { x: p.x + p.width, y: p.y, width: DESIGN.width, height: p.height },
        ]).count;
        check((differing === 0) === same,
              `${box} ${same ? 'differs from' : 'is the same as'} the English window's`);
    }
}

// Linux's window drawn at `factor` times its size (Qt's scale factor), for
// the pictures at a phone's pixel ratio.
function scaledLinuxWindow(name, factor) {
    const file = join(ARTIFACTS, `${name}-linux.png`);
    mkdirSync(ARTIFACTS, { recursive: true });
    const run = spawnSync(process.env.RINGMARK_SNAPSHOT, ['-platform', 'offscreen', file], {
        env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C.UTF-8', TZ: 'UTC',
               FONTCONFIG_FILE: process.env.RINGMARK_FONTCONFIG, QT_SCALE_FACTOR: String(factor) },
        encoding: 'utf8',
    });
    if (run.status !== 0) throw new Error(`ringmark-snapshot at ${factor}: ${run.stderr}`);
    return decode(readFileSync(file));
}

function scaledRect(rect, factor) {
    return { x: Math.floor(rect.x * factor), y: Math.floor(rect.y * factor),
             width: Math.ceil(rect.width * factor) + 1, height: Math.ceil(rect.height * factor) + 1 };
}

// The share of pixels that may differ where the window is drawn at a scale
// that is not whole: the box with the keyboard focus, repainted on its own
// when it takes the focus, clips its anti-aliased focus frame to its own
// device pixels, where Linux's picture of the whole window draws that edge
// over its neighbour's (seen: 170 pixels of 771,120 at 1.586).
const MAX_SCALED_SHARE = 0.001;

function crop(picture, width, height) {
    const out = { width, height, pixels: Buffer.alloc(width * height * 4) };
    for (let y = 0; y < height; ++y) {
        picture.pixels.copy(out.pixels, y * width * 4, y * picture.width * 4,
                            (y * picture.width + width) * 4);
    }
    return out;
}

async function saysWhatIsMissing(browser, site, missing) {
    const page = await browser.newPage();
    await page.navigate(`${site.origin}/ringmark.html`);
    const problem = await page.until('window.ringmarkPage.problem', 30);
    check(problem.includes(`needs ${missing}`), `without ${missing} the page says "${problem}"`);
    check(await page.evaluate("document.getElementById('status').textContent") === problem,
          'the page does not show what is missing');
    check(!site.requests.includes('/ringmark.wasm'), 'the program was loaded all the same');
}

const CASES = {
    // Loads, says what it is while it does, draws the window as Linux does.
    async draws(browser, site) {
        site.delay('ringmark.wasm', 1500);
        const page = await browser.newPage();
        await page.send('Emulation.setDeviceMetricsOverride', DESKTOP);
        await page.navigate(`${site.origin}/ringmark.html`);
        const loading = await page.evaluate("document.getElementById('status').textContent");
        check(/^Ringmark, the resistor color-code converter, is (loading|starting)\u2026$/.test(loading),
              `while loading the page says "${loading}"`);
        await page.until('window.ringmarkPage.firstPaint !== null || window.ringmarkPage.problem');
        check(await page.evaluate('document.title') === 'Ringmark to Resistance Value Converter',
              'the page\'s title');
        const rect = await windowRect(page);
        check(rect.width === DESIGN.width && rect.height === DESIGN.height,
              `the window is ${rect.width}x${rect.height}`);
        check(Math.abs(rect.x * 2 + rect.width - DESKTOP.width) <= 1 &&
              Math.abs(rect.y * 2 + rect.height - DESKTOP.height) <= 1,
              `the window is not in the middle of the page: at ${rect.x},${rect.y}`);
        check(await page.evaluate("document.getElementById('status').hidden"),
              'the loading message stays after the window is drawn');
        sameAsLinux('start', await pageWindow(page), linuxWindow('start'));
    },

    // Clicks on swatches give the model's readouts and Linux's pixels.
    async clicks(browser, site) {
        const page = await openPage(browser, site);
        for (const [controls, expected] of PICKS) {
            for (const control of controls) await clickControl(page, control);
            for (const [label, text] of Object.entries(expected)) {
                await expectReadout(page, label, text);
            }
        }
        const all = PICKS.flatMap(([controls]) => controls);
        sameAsLinux('picked', await pageWindow(page), linuxWindow('picked', all));
    },

    // Alt+R resets the four-band panel, Alt+S the five-band one.
    async resets(browser, site) {
        const page = await openPage(browser, site);
        const picks = [...PICKS[0][0], ...PICKS[3][0]];
        for (const control of picks) await clickControl(page, control);
        await expectReadout(page, 'Five-band value in ohm', '10000');
        await page.altKey('r');
        await expectReadout(page, 'Four-band value in ohm', '0');
        check((await readouts(page))['Five-band value in ohm'] === '10000',
              'Alt+R reset the five-band panel too');
        sameAsLinux('after-alt-r', await pageWindow(page),
                    linuxWindow('after-alt-r', [...picks, 'Reset_BTN']));
        await page.altKey('s');
        await expectReadout(page, 'Five-band value in ohm', '0');
        sameAsLinux('after-alt-s', await pageWindow(page),
                    linuxWindow('after-alt-s', [...picks, 'Reset_BTN', 'Reset2_BTN']));
    },

    'locale-de': { flags: ['--lang=de-DE', '--accept-lang=de-DE'],
                   run: (browser, site) => locale(browser, site, 'de-DE') },
    'locale-fr': { flags: ['--lang=fr-FR', '--accept-lang=fr-FR'],
                   run: (browser, site) => locale(browser, site, 'fr-FR') },
    'locale-ar': { flags: ['--lang=ar-EG', '--accept-lang=ar-EG'],
                   run: (browser, site) => locale(browser, site, 'ar-EG') },

    // The clock follows a change of the zone and of the browser's
    // languages while the page is open.
    'zone-and-languages': { flags: ['--accept-lang=en-GB'], async run(browser, site) {
        const page = await openPage(browser, site, { zone: 'UTC' });
        const british = /^(\d\d)\/(\d\d)\/(\d{4}) , {3}(\d\d):\d\d:\d\d$/;
        for (const zone of ['UTC', 'Asia/Tokyo', 'America/New_York']) {
            await page.send('Emulation.setTimezoneOverride', { timezoneId: zone });
            // Within a tick or two the line shows the new zone's hour.
            const end = Date.now() + 5000;
            let ok = false, clock, times;
            while (!ok && Date.now() < end) {
                ({ value: clock, times } = await aroundNow(zone, () => clockLine(page)));
                const m = (clock ?? '').match(british);
                ok = !!m && times.some((t) => t.day === +m[1] && t.month === +m[2] &&
                                              t.year === +m[3] && t.hour === +m[4]);
            }
            check(ok, `in ${zone} the clock line says "${clock}", not ${JSON.stringify(times)}`);
        }
        await page.send('Emulation.setUserAgentOverride',
                        { userAgent: await page.evaluate('navigator.userAgent'), acceptLanguage: 'de-DE' });
        const end = Date.now() + 5000;
        let clock;
        do {
            clock = await clockLine(page);
        } while (!/^\d+\.\d+\.\d{4} ,/.test(clock ?? '') && Date.now() < end);
        check(/^\d+\.\d+\.\d{4} , {3}\d\d:\d\d:\d\d$/.test(clock ?? ''),
              `after the languages changed to German the clock line says "${clock}"`);
    } },

    // A phone held upright, then sideways: the whole window on the screen,
    // at the device's pixel ratio, and usable by touch.
    async phone(browser, site) {
        const upright = { width: 360, height: 740, deviceScaleFactor: 3, mobile: true };
        const page = await openPage(browser, site, { viewport: upright });
        await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        for (const [name, viewport] of [['upright', upright],
                                        ['sideways', { ...upright, width: 740, height: 360 }]]) {
            await page.send('Emulation.setDeviceMetricsOverride', viewport);
            const scale = Math.min(1, viewport.width / DESIGN.width, viewport.height / DESIGN.height);
            await page.until(`Math.abs(document.getElementById('screen').getBoundingClientRect().width - ${DESIGN.width * scale}) < 0.5`);
            const rect = await windowRect(page);
            check(rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= viewport.width + 0.5 &&
                  rect.y + rect.height <= viewport.height + 0.5,
                  `${name}: the window (${JSON.stringify(rect)}) leaves the ${viewport.width}x${viewport.height} screen`);
            // Drawn whole at the device's pixels: the picture of the page is
            // the window Linux draws at the same scale (once Qt has drawn it
            // anew: two pictures alike).
            let web = await pageWindow(page);
            for (let tries = 0; tries < 30; ++tries) {
                await new Promise((resolve) => setTimeout(resolve, 300));
                const again = await pageWindow(page);
                if (compare(web, again).count === 0) break;
                web = again;
            }
            keep(`phone-${name}`, web);
            const factor = scale * viewport.deviceScaleFactor;
            check(Math.abs(web.width - DESIGN.width * factor) <= 1 &&
                  Math.abs(web.height - DESIGN.height * factor) <= 1,
                  `${name}: the window is ${web.width}x${web.height} device pixels, not ` +
                  `${DESIGN.width * factor}x${DESIGN.height * factor}`);
            // Where the scale makes the window end inside a device pixel, the
            // page's canvas has that pixel and Linux's picture stops before
            // it: the pictures are compared where both have pixels.
            const linux = scaledLinuxWindow(`phone-${name}`, factor);
            const width = Math.min(web.width, linux.width);
            const height = Math.min(web.height, linux.height);
            const result = compare(crop(web, width, height), crop(linux, width, height),
                                   [scaledRect(clockRect(), factor)]);
            check(result.count <= width * height * MAX_SCALED_SHARE,
                  `${name}: ${result.count} of ${width * height} pixels differ from ` +
                  `Linux's window at ${factor.toFixed(3)}, by up to ${result.largest}`);
            if (result.count) keep(`phone-${name}-diff`, result.diff);
            console.log(`${name}: ${web.width}x${web.height} device pixels, ${result.count} differ from Linux's`);
        }
        // A tap on a swatch, sideways.
        await clickControl(page, 'Color112');
        await clickControl(page, 'Color122');
        await clickControl(page, 'Color132');
        await expectReadout(page, 'Four-band value in ohm', '2200');
    },

    // Once loaded, the page opens again without the server.
    async offline(browser, site) {
        const page = await openPage(browser, site);
        await page.until('navigator.serviceWorker.controller !== null');
        await site.stop();
        await page.navigate(`${site.origin}/ringmark.html`);
        await page.until('window.ringmarkPage.firstPaint !== null || window.ringmarkPage.problem');
        check(!(await page.evaluate('window.ringmarkPage.problem')), 'offline, the page has a problem');
        await clickControl(page, 'Color111');
        await clickControl(page, 'Color120');
        await clickControl(page, 'Color132');
        await expectReadout(page, 'Four-band value in ohm', '1000');
        sameAsLinux('offline', await pageWindow(page),
                    linuxWindow('offline', ['Color111', 'Color120', 'Color132']));
    },

    // Without WebGL, or without WebAssembly, the page says which is missing.
    'no-webgl': { flags: ['--disable-webgl', '--disable-3d-apis'],
                  run: (browser, site) => saysWhatIsMissing(browser, site, 'WebGL') },
    'no-webassembly': { flags: ['--js-flags=--jitless'],
                        run: (browser, site) => saysWhatIsMissing(browser, site, 'WebAssembly') },

    // What a screen reader finds in Chromium's accessibility tree: the
    // window's buttons by their names, pressing them works, the values
    // follow.
    async accessible(browser, site) {
        const page = await openPage(browser, site);
        await page.send('Accessibility.enable');
        const tree = async () => (await page.send('Accessibility.getFullAXTree')).nodes
            .filter((node) => !node.ignored);
        const named = (nodes, role, name) => nodes.find((node) => node.role?.value === role &&
                                                                   node.name?.value === name);
        const nodes = await tree();
        for (const name of ['Brown, 1st digit, four-band', 'Red, multiplier, four-band',
                            'Gold, tolerance, four-band', 'None Color, no tolerance band, four-band',
                            'Reset four-band', 'Violet, tolerance, five-band']) {
            check(named(nodes, 'button', name), `no button "${name}"`);
        }
        // Pressed as a screen reader's activate command does: through the
        // accessibility node's element.
        for (const name of ['Brown, 1st digit, four-band', 'Gray, 2nd digit, four-band',
                            'Red, multiplier, four-band']) {
            const node = named(await tree(), 'button', name);
            if (!check(node, `no button "${name}"`)) continue;
            const { object } = await page.send('DOM.resolveNode', { backendNodeId: node.backendDOMNodeId });
            await page.send('Runtime.callFunctionOn',
                            { objectId: object.objectId, functionDeclaration: 'function () { this.click(); }' });
        }
        await expectReadout(page, 'Four-band value in ohm', '1800');
        const after = await tree();
        check(after.some((node) => node.role?.value === 'status' &&
                                   node.name?.value === '' && JSON.stringify(node).includes('1800')) ||
              after.some((node) => JSON.stringify(node).includes('Four-band value in ohm: ') ||
                                   node.name?.value === '1800'),
              'the value 1800 is not in the accessibility tree');
        // The window drew the same clicks.
        sameAsLinux('pressed', await pageWindow(page),
                    linuxWindow('pressed', ['Color111', 'Color128', 'Color132']));
    },

    // What a browser asks of a page it offers to install.
    async installable(browser, site) {
        const page = await openPage(browser, site);
        await page.until('navigator.serviceWorker.controller !== null');
        const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
        check(installabilityErrors.length === 0,
              `not installable: ${JSON.stringify(installabilityErrors)}`);
        const manifest = await page.send('Page.getAppManifest');
        check(manifest.errors.length === 0, `manifest errors: ${JSON.stringify(manifest.errors)}`);
        for (const size of [192, 512]) {
            const icon = decode(readFileSync(join(SITE, `ringmark-${size}.png`)));
            check(icon.width === size && icon.height === size, `ringmark-${size}.png is ${icon.width}x${icon.height}`);
        }
    },
};

const name = process.argv[2];
const chosen = typeof CASES[name] === 'function' ? { run: CASES[name] } : CASES[name];
if (!chosen) {
    console.error(`usage: node page_test.mjs ${Object.keys(CASES).join('|')}`);
    process.exit(2);
}
const site = await serve(SITE);
const browser = await launch(chosen.flags);
try {
    await chosen.run(browser, site);
} catch (error) {
    check(false, error.stack);
} finally {
    await browser.close();
    await site.stop();
}
console.log(failures ? `${failures} failed` : `${name}: passed`);
process.exit(failures ? 1 : 0);
