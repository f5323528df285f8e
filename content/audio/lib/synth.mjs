// A small synthesiser for sound effects. A sound is a Float32Array of mono samples; its level is set when packing.
// Wherever a frequency is asked for, a list of them makes a glide over the sound's length.
import { random } from '../../art/lib/random.mjs';

const RATE = 44100;

/** Samples `wave(time, progress, index)` for `seconds`. */
function sample(seconds, wave) {
    const count = Math.round(seconds * RATE);
    return Float32Array.from({ length: count }, (_, i) => wave(i / RATE, i / count, i));
}

function glide(pitch, progress) {
    if (!Array.isArray(pitch)) return pitch;
    const at = progress * (pitch.length - 1);
    const step = Math.floor(at);
    return pitch[step] * (pitch[step + 1] / pitch[step]) ** (at - step);
}

/** Rises for `attack` seconds, then dies away to nothing; a higher `fall` dies sooner. Its peak is about 1. */
function shaped(samples, attack, fall) {
    const rise = Math.max(1, attack * RATE);
    const peak = samples.reduce((most, value) => Math.max(most, Math.abs(value)), 1e-9);
    const level = i => (i < rise ? (i / rise) ** 2 : (1 - (i - rise) / (samples.length - rise)) ** fall);
    return samples.map((value, i) => (value * level(i)) / peak);
}

/** Keeps the band around `pitch`; a higher `focus` makes it narrower. */
function bandPass(samples, pitch, focus) {
    let [low, band] = [0, 0];
    return samples.map((value, i) => {
        const g = Math.tan((Math.PI * glide(pitch, i / samples.length)) / RATE);
        const out = (band + g * (value - low)) / (1 + g * (g + 1 / focus));
        band = 2 * out - band;
        low += 2 * g * out;
        return out;
    });
}

/** A tone; `harmonics` above 1 make it buzz. */
export function tone(seconds, pitch, { attack = 0.002, fall = 3, harmonics = 1 } = {}) {
    let phase = 0;
    const wave = sample(seconds, (time, progress) => {
        phase += (2 * Math.PI * glide(pitch, progress)) / RATE;
        let sum = 0;
        for (let n = 1; n <= harmonics; n++) sum += Math.sin(n * phase) / n;
        return sum;
    });
    return shaped(wave, attack, fall);
}

/** Filtered noise: air, paper, fire, thunder. */
export function rush(seconds, pitch, { attack = 0.002, fall = 3, focus = 1 } = {}) {
    const r = random(`rush ${seconds} ${pitch}`);
    return shaped(bandPass(sample(seconds, () => r(-1, 1)), pitch, focus), attack, fall);
}

/** Scattered clicks, `rate` to the second: sparks, splinters, gravel. */
export function crackle(seconds, pitch, { rate = 90, attack = 0.002, fall = 1.5, focus = 3 } = {}) {
    const r = random(`crackle ${seconds} ${pitch}`);
    return shaped(bandPass(sample(seconds, () => (r() < rate / RATE ? r(-1, 1) : 0)), pitch, focus), attack, fall);
}

/** The overtones of struck things, as multiples of their pitch. */
export const STEEL = [1, 1.47, 2.09, 2.76, 3.93, 5.4];
export const GLASS = [1, 2.32, 4.25];
export const WOOD = [1, 2.57, 4.1];

/** Something struck; its higher overtones die first. */
export const strike = (seconds, pitch, overtones) =>
    mix(...overtones.map((ratio, i) => [tone(seconds / (1 + i * 0.4), pitch * ratio, { attack: 0.0005, fall: 5 }), 1 / (1 + i)]));

/** Adds layers, each a sound or [sound, gain, delay in seconds]. */
export function mix(...layers) {
    const parts = layers.map(layer => (Array.isArray(layer) ? layer : [layer]));
    const start = ([, , delay = 0]) => Math.round(delay * RATE);
    const sum = new Float32Array(Math.max(...parts.map(part => start(part) + part[0].length)));
    for (const part of parts) {
        const [[samples, gain = 1], offset] = [part, start(part)];
        samples.forEach((value, i) => (sum[offset + i] += value * gain));
    }
    return sum;
}

/** `count` sounds from `make(r, i)`, spread unevenly over `seconds` and growing quieter. */
export function flurry(count, seconds, make) {
    const r = random(`flurry ${count} ${seconds}`);
    const layer = (_, i) => [make(r, i), 1 - (0.6 * i) / count, (seconds * (i + r(0, 0.6))) / count];
    return mix(...Array.from({ length: count }, layer));
}

/** Overdrives a sound, which gives low thuds a body that small speakers can play. */
export const drive = (samples, amount) => samples.map(value => Math.tanh(value * amount));

/** Adds the echo of a stone hall, which rings for `seconds`. */
export function hall(samples, seconds = 0.7, wet = 0.1) {
    const echoes = [1116, 1277, 1422, 1557, 1787, 1949].map(delay => {
        const feedback = 0.001 ** (delay / RATE / seconds);
        const line = new Float32Array(samples.length + Math.round(seconds * RATE));
        let dull = 0;
        for (let i = delay; i < line.length; i++) {
            dull += 0.55 * (line[i - delay] - dull);
            line[i] = (samples[i - delay] ?? 0) + feedback * dull;
        }
        return [line, wet];
    });
    return mix(samples, ...echoes);
}
