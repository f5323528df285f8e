// One second each, in whole cycles, so that a test can tell what it hears by counting zero crossings.
const tone = pitchAt => Float32Array.from({ length: 44100 }, (_, i) => Math.sin((2 * Math.PI * pitchAt(i) * i) / 44100));

export default {
    fixture_low_then_high: tone(i => (i < 22050 ? 400 : 800)),
};
