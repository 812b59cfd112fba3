// The page around Ringmark's window: checks what the browser must have,
// starts the program (ringmark.js and ringmark.wasm, Qt for the browser)
// in #screen, scales the window down to fit a smaller screen, keeps the
// window's controls in HTML for screen readers (#mirror), and registers the
// service worker that keeps the page for use offline.
'use strict';

(function () {
    // The window's size in CSS pixels, as designed.
    const DESIGN = { width: 681, height: 450 };

    const screen = document.getElementById('screen');
    const status = document.getElementById('status');
    const mirrorRoot = document.getElementById('mirror');
    // What the page knows of itself, for its tests and the start-up
    // benchmark: when the window first reached the screen, and the program.
    const page = window.ringmarkPage = { firstPaint: null, instance: null, problem: null };

    function say(text) {
        status.textContent = text;
        status.hidden = false;
    }

    function fail(text) {
        page.problem = text;
        document.body.classList.add('problem');
        say(text);
    }

    // What the browser lacks of what the program needs, or null.
    function missing() {
        if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
            return 'WebAssembly';
        }
        const canvas = document.createElement('canvas');
        if (!(canvas.getContext('webgl2') || canvas.getContext('webgl'))) return 'WebGL';
        return null;
    }

    // The window at its size, or smaller where the screen is: never larger,
    // so a desktop shows it pixel for pixel.
    function fitScale() {
        const room = document.documentElement;
        return Math.min(1, room.clientWidth / DESIGN.width, room.clientHeight / DESIGN.height);
    }

    let scale = 0;
    function fit() {
        const room = document.documentElement;
        const next = fitScale();
        // On whole CSS pixels, so whole device pixels at the usual pixel
        // ratios: the canvas then shows Qt's picture pixel for pixel, where a
        // fraction would have the browser stretch it a little.
        const width = Math.round(DESIGN.width * next);
        const height = Math.round(DESIGN.height * next);
        const middle = (outer, inner) => Math.floor((outer - inner) / 2);
        screen.style.left = `${middle(room.clientWidth, width)}px`;
        screen.style.top = `${middle(room.clientHeight, height)}px`;
        if (next === scale) return;
        scale = next;
        screen.style.width = `${width}px`;
        screen.style.height = `${height}px`;
        // Qt takes the canvas's new size, then draws the window at the
        // scale into the canvas's device pixels, which keeps it sharp
        // (window/web/page_scale.cpp).
        const instance = page.instance;
        if (instance) {
            instance.qtResizeAllScreens(null);
            if (instance.ringmarkSetScale) instance.ringmarkSetScale(scale);
        }
    }

    // The window's accessibility tree as HTML (window/web/accessible_mirror.cpp
    // sends it): buttons press the window's, texts follow its values.
    const texts = new Map();
    function render(node) {
        const children = () => node.children.map(render);
        if (node.kind === 'button') {
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = node.name;
            button.addEventListener('click', () => page.instance.ringmarkPress(node.id));
            return button;
        }
        if (node.kind === 'text') {
            const line = document.createElement('p');
            const text = document.createElement(node.value !== '' ? 'output' : 'span');
            line.dataset.name = node.name;
            texts.set(node.id, { line, text });
            show(node);
            return line;
        }
        if (node.kind === 'group' && node.name) {
            const section = document.createElement('section');
            const heading = document.createElement('h3');
            heading.textContent = node.name;
            section.append(heading, ...children());
            return section;
        }
        const part = document.createDocumentFragment();
        part.append(...children());
        return part;
    }

    // A box shows its name and value ("Four-band value in ohm: 1800"), the
    // clock line what it is and its text, a caption or a stripe its text.
    function show(node) {
        const known = texts.get(node.id);
        if (!known) return;
        const { line, text } = known;
        let label = '';
        let value = node.name;
        if (node.value !== '') {
            label = node.name;
            value = node.value;
        } else if (node.description &&
                   !node.name.toLowerCase().includes(node.description.toLowerCase())) {
            label = node.description;
        }
        if (line.dataset.label !== label || !line.contains(text)) {
            line.dataset.label = label;
            line.replaceChildren(...(label ? [`${label}: `] : []), text);
        }
        // Only a new text is news to a screen reader.
        if (text.textContent !== value) text.textContent = value;
    }

    function start() {
        const lacking = missing();
        if (lacking) {
            fail(`Ringmark cannot run in this browser: it needs ${lacking}, which this browser ` +
                 'does not have or has switched off. Current Firefox, Chrome, Edge and Safari ' +
                 'have it.');
            return;
        }
        fit();
        window.addEventListener('resize', fit);
        const glue = document.createElement('script');
        glue.src = 'ringmark.js';
        glue.onerror = () => fail('Ringmark could not be loaded: the page reached the browser, ' +
                                  'its program did not. Check the connection and reload.');
        glue.onload = () => {
            say('Ringmark, the resistor color-code converter, is starting\u2026');
            createQtAppInstance({
                qtContainerElements: [screen],
                ringmarkScale: scale,
                locateFile: (file) => file,
                print: (text) => console.log(text),
                printErr: (text) => console.warn(text),
                onAbort: (what) => fail(`Ringmark stopped: ${what}`),
                ringmarkShown() {
                    // Drawn into the canvas; on the screen with the next frame.
                    requestAnimationFrame(() => {
                        page.firstPaint = performance.now();
                        status.hidden = true;
                    });
                },
                ringmarkMirror(tree) {
                    texts.clear();
                    mirrorRoot.replaceChildren(render(tree));
                },
                ringmarkMirrorChange: show,
            }).then((instance) => {
                page.instance = instance;
                // The scale may have changed while the program started.
                scale = 0;
                fit();
            }, (error) => fail(`Ringmark could not start: ${error}`));
        };
        document.body.append(glue);
    }

    // Kept for use offline once loaded; installable from the browser's menu.
    if ('serviceWorker' in navigator && window.isSecureContext) {
        navigator.serviceWorker.register('ringmark-sw.js').catch(
            (error) => console.warn(`Ringmark works online only here: ${error}`));
    }
    start();
})();
