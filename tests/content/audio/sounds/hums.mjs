// Steady tones of whole cycles, which loop without a seam.
const hum = (pitch, seconds) =>
    Float32Array.from({ length: 44100 * seconds }, (_, i) => Math.sin((2 * Math.PI * pitch * i) / 44100));

export default {
    fixture_hum_300: hum(300, 8),
    fixture_hum_900: hum(900, 2),
};
