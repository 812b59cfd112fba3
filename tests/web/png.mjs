// PNG pictures as arrays of RGBA pixels, with node's zlib: what Chromium's
// screenshots and Qt's snapshots are (8 bits per channel, grey, RGB or
// RGBA, not interlaced).
import { deflateSync, inflateSync } from 'node:zlib';

const SIGNATURE = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);

export function decode(bytes) {
    if (!bytes.subarray(0, 8).equals(SIGNATURE)) throw new Error('not a PNG');
    let at = 8;
    let width, height, type, data = [];
    while (at < bytes.length) {
        const length = bytes.readUInt32BE(at);
        const kind = bytes.toString('latin1', at + 4, at + 8);
        const body = bytes.subarray(at + 8, at + 8 + length);
        if (kind === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            type = body[9];
            if (body[8] !== 8 || body[12] !== 0) throw new Error('a PNG of a kind not read here');
        } else if (kind === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[type];
    if (!channels) throw new Error(`PNG colour type ${type} not read here`);
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? rows[y * stride + x - channels] : 0;
            const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
            const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
            let value = line[x];
            if (filter === 1) value += left;
            else if (filter === 2) value += up;
            else if (filter === 3) value += (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - corner;
                const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
                value += pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
            }
            rows[y * stride + x] = value & 0xff;
        }
    }
    const pixels = Buffer.alloc(width * height * 4);
    for (let i = 0; i < width * height; ++i) {
        const source = rows.subarray(i * channels, (i + 1) * channels);
        const grey = channels <= 2;
        pixels[i * 4] = source[0];
        pixels[i * 4 + 1] = grey ? source[0] : source[1];
        pixels[i * 4 + 2] = grey ? source[0] : source[2];
        pixels[i * 4 + 3] = channels === 4 ? source[3] : channels === 2 ? source[1] : 255;
    }
    return { width, height, pixels };
}

function crc32(bytes) {
    let crc = ~0;
    for (const byte of bytes) {
        crc ^= byte;
        for (let k = 0; k < 8; ++k) crc = (crc >>> 1) ^ (0xedb88320 & -(crc & 1));
    }
    return ~crc >>> 0;
}

function chunk(kind, body) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(kind, 4, 'latin1');
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
    return Buffer.concat([head, body, tail]);
}

export function encode({ width, height, pixels }) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8;
    header[9] = 6;
    const raw = Buffer.alloc((width * 4 + 1) * height);
    for (let y = 0; y < height; ++y) {
        pixels.copy(raw, y * (width * 4 + 1) + 1, y * width * 4, (y + 1) * width * 4);
    }
    return Buffer.concat([SIGNATURE, chunk('IHDR', header), chunk('IDAT', deflateSync(raw)),
                          chunk('IEND', Buffer.alloc(0))]);
}

// The pixels where two pictures of one size differ, outside the rectangles
// `ignored` ({x, y, width, height}), and a picture of them: the first
// picture dimmed, the differences in magenta.
export function compare(a, b, ignored = []) {
    if (a.width !== b.width || a.height !== b.height) {
        return { count: Infinity, why: `${a.width}x${a.height} against ${b.width}x${b.height}` };
    }
    const inIgnored = (x, y) => ignored.some((r) => x >= r.x && x < r.x + r.width &&
                                                    y >= r.y && y < r.y + r.height);
    const diff = { width: a.width, height: a.height, pixels: Buffer.alloc(a.pixels.length) };
    let count = 0, largest = 0;
    const box = { left: Infinity, top: Infinity, right: -1, bottom: -1 };
    for (let y = 0; y < a.height; ++y) {
        for (let x = 0; x < a.width; ++x) {
            const i = (y * a.width + x) * 4;
            let delta = 0;
            for (let c = 0; c < 3; ++c) delta = Math.max(delta, Math.abs(a.pixels[i + c] - b.pixels[i + c]));
            const differs = delta > 0 && !inIgnored(x, y);
            if (differs) {
                ++count;
                largest = Math.max(largest, delta);
                box.left = Math.min(box.left, x); box.top = Math.min(box.top, y);
                box.right = Math.max(box.right, x); box.bottom = Math.max(box.bottom, y);
            }
            for (let c = 0; c < 3; ++c) {
                diff.pixels[i + c] = differs ? [255, 0, 255][c] : 128 + (a.pixels[i + c] >> 1);
            }
            diff.pixels[i + 3] = 255;
        }
    }
    return { count, largest, box, diff };
}
