// Time to first paint in the browser: Ringmark's page against the same page
// around a bare Qt window of the window's size (web_first_paint_reference),
// each opened in turns in a fresh headless Chromium (empty cache, no service
// worker yet) from a static server on 127.0.0.1, until the window's first
// frame is on the screen (the page's ringmarkPage.firstPaint, milliseconds
// since the navigation started).
//
//   node bench/web_first_paint.mjs [BUILD_WEB_DIR] [RUNS]
//
// Prints the medians, the ratio Ringmark / reference, and what each page
// transfers.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { launch, serve } from '../tests/web/chromium.mjs';

const build = process.argv[2] ?? 'build-web';
const runs = +(process.argv[3] ?? 7);
const pages = { ringmark: join(build, 'site'), reference: join(build, 'bench', 'reference-site') };

async function firstPaint(folder) {
    const site = await serve(folder);
    const browser = await launch();
    try {
        const page = await browser.newPage();
        await page.navigate(`${site.origin}/ringmark.html`);
        return await page.until('window.ringmarkPage.firstPaint', 120);
    } finally {
        await browser.close();
        await site.stop();
    }
}

function sizes(folder) {
    let raw = 0, gzip = 0;
    for (const file of ['ringmark.js', 'ringmark.wasm']) {
        const bytes = readFileSync(join(folder, file));
        raw += bytes.length;
        gzip += gzipSync(bytes, { level: 9 }).length;
    }
    return `${(raw / 1e6).toFixed(2)} MB (${(gzip / 1e6).toFixed(2)} MB gzip-compressed)`;
}

const times = { ringmark: [], reference: [] };
await firstPaint(pages.ringmark);  // warm-up: the files in the system's cache
await firstPaint(pages.reference);
for (let i = 0; i < runs; ++i) {
    for (const name of Object.keys(pages)) times[name].push(await firstPaint(pages[name]));
}
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
for (const name of Object.keys(pages)) {
    console.log(`${name.padEnd(9)} first paint ${median(times[name]).toFixed(0)} ms ` +
                `(median of ${runs}; ${times[name].map((t) => t.toFixed(0)).join(' ')}); ` +
                `.js and .wasm ${sizes(pages[name])}`);
}
console.log(`ratio ringmark / reference: ${(median(times.ringmark) / median(times.reference)).toFixed(2)}`);
