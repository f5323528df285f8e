// The frames of the artifact faces, 300 × 400 with a margin of 10 for the shadow.
import {
    blur, clip, darken, dial, grain, group, haze, icon, linear, mix, palette, path, place, plate, radial, ramp, rays,
    rect, shadow, stroked, svg,
} from '#art';

const sheet = content => svg(320, 420, place({ x: 10, y: 10 }, content), { density: 1.6 });

/** An artifact stands in a lit niche. Its level gives the light, the metal and the number of stars. */
const SHRINE = 'M2 384V96Q2 2 150 2T298 96V384L284 398H16Z';
const shrine = (tone, rim, level) => sheet([
    path(SHRINE, { ...stroked('#000000', 9, 0.6), filter: blur(3) }),
    plate(SHRINE, { fill: linear([palette.panelLight, palette.panel, palette.ink]), rim, line: 4 }),
    clip(path('M14 222V98Q14 14 150 14T286 98V222Z'),
        rect(0, 0, 300, 230, { fill: radial([[0, mix(ramp(tone)[1], ramp(tone)[2], 0.3)], [1, darken(ramp(tone)[2], 0.4)]], { r: 0.6 }), filter: grain(0.5) }),
        rays({ x: 150, y: 116, radius: 200, count: 8 + 6 * level, opacity: 0.2 }),
        dial({ x: 150, y: 116, radius: 84, opacity: 0.5 }),
        haze({ x: 150, y: 200, radius: 110, radiusY: 20, color: '#000000' })),
    plate('M14 222V98Q14 14 150 14T286 98V222Z', { fill: 'none', rim, line: 2 }),
    group({ filter: shadow({ dy: 3, radius: 2 }) },
        plate('M-4 226l12-24H292l12 24-12 24H8Z', { fill: level === 3 ? linear(['#E8DCF4', '#B8A0D4']) : linear(['#2A2232', palette.ink]), rim, line: 2.5 })),
    Array.from({ length: level }, (_, i) => icon('round-star', { x: 150 + (i - (level - 1) / 2) * 30, y: 392, size: 28, tone: rim })),
]);

export default {
    // It reaches 32 past the shrine, short of a neighbour's name in a row.
    artifact_face_glow: svg(364, 464, place({ x: 32, y: 32 },
        path(SHRINE, { ...stroked('#FFFFFF', 26), filter: blur(9) }), path(SHRINE, stroked('#FFFFFF', 10))), { density: 0.5 }),
    Artifact_Level1: shrine('healing', 'bronze', 1),
    Artifact_Level2: shrine('skill', 'silver', 2),
    Artifact_Level3: shrine('god', 'gold', 3),
};
