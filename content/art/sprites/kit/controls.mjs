// Buttons, medallions, bars and the small parts of the other controls.
import { around, at, circle, gem, ink, leaf, line, linear, mirrored, radial, shade, sheet, wire } from './gilding.mjs';

/** A long hexagon with a stone at each point. Only its middle stretches. */
function button(face, stone) {
    const hexagon = (x, y, slope) => `M${x} 50L${x + slope} ${y}H${320 - x - slope}L${320 - x} 50L${320 - x - slope} ${100 - y}H${x + slope}z`;
    const outline = hexagon(13, 9, 32);
    return sheet(320, 104, `${linear('face', ...face)}${shade(outline, 4, 4)}
        <path d="${outline}" fill="url(#face)"/><path d="M24 48L49 16H271L296 48z" fill="#fff" opacity=".08"/>
        ${wire(outline, 4)}${line(hexagon(25, 17, 25), '#FBE9B0', 1.2, 0.4)}
        ${at(160, 50, mirrored(at(145, 0, gem(12, ...stone))))}`, { border: [60, 0, 60, 0] });
}

const ring = () => wire(circle(55), 5) + line(circle(48.5), '#FBE9B0', 1, 0.45) +
    around(4, at(0, -55, leaf('M0 -7L6 0L0 7L-6 0z')));

const medallion = (light, dark) => sheet(128, 128, `${radial('face', light, dark)}
    ${at(64, 64, `${shade(circle(55), 2, 4)}<circle r="55" fill="url(#face)"/>${ring()}`)}`, { density: 1.5 });

const pill = (width, height, inset) => {
    const r = height / 2 - inset;
    return `M${height / 2} ${inset}H${width - height / 2}a${r} ${r} 0 0 1 0 ${2 * r}H${height / 2}a${r} ${r} 0 0 1 0 ${-2 * r}z`;
};

const trough = (height, edge) => sheet(120, height, `${linear('face', '#08060A', '#251B2B')}
    <path d="${pill(120, height, 4)}" fill="url(#face)"/>${wire(pill(120, height, 4), edge)}`,
{ border: [height / 2, 0, height / 2, 0] });

export default {
    kit_button_primary: button(['#D8983E', '#A05A20', '#62301A'], ['#F0805C', '#8E1E26']),
    kit_button_secondary: button(['#54426A', '#362848', '#1E1628'], ['#9EE8F0', '#2A78A8']),
    kit_button_danger: button(['#C44A38', '#862428', '#4A1220'], ['#6A5870', '#1B1420']),

    kit_medallion: medallion('#4A3852', '#16101C'),
    kit_medallion_attack: medallion('#D0583E', '#4A1220'),
    kit_medallion_skill: medallion('#4C9AC4', '#14284A'),
    kit_medallion_god: medallion('#A070C8', '#2A1648'),
    kit_medallion_heal: medallion('#6CAE6A', '#143424'),
    kit_medallion_energy: medallion('#6FE0E8', '#14508A'),
    kit_medallion_gold: medallion('#E0A448', '#62301A'),
    kit_ring: sheet(128, 128, at(64, 64, ring()), { density: 2 }),

    kit_bar: trough(40, 3),
    // Grey, so that it takes any colour.
    kit_bar_fill: sheet(120, 26, `${linear('face', '#FFFFFF', '#DADADA', '#8C8C8C')}
        <path d="${pill(120, 26, 0.5)}" fill="url(#face)"/>`, { border: [13, 0, 13, 0] }),
    kit_pill: trough(64, 2),
    kit_knob: sheet(64, 64, at(32, 31, shade(circle(20), 4, 3) + gem(27))),

    kit_check: sheet(72, 72, at(36, 36, `<path d="M0 -31L31 0L0 31L-31 0z" fill="${ink}"/>
        ${wire('M0 -31L31 0L0 31L-31 0z', 3)}${line('M0 -22L22 0L0 22L-22 0z', '#D2A04A', 1, 0.4)}`)),
    kit_check_on: sheet(72, 72, at(36, 36, `<circle r="20" fill="#6FE0E8" filter="url(#blur4)"/>${gem(24, '#B8F6FA', '#2A98C0')}`)),

    kit_scroll_thumb: sheet(16, 48, `<rect x="2" y="2" width="12" height="44" rx="6" fill="#D2A04A" stroke="${ink}" stroke-width="2"/>
        <rect x="5" y="7" width="2" height="34" rx="1" fill="#FBE9B0"/>`, { border: [7, 12, 7, 12] }),
    kit_dot: sheet(36, 36, `${radial('face', '#FF8A64', '#B0222A')}${at(18, 18, `<circle r="13" fill="url(#face)"/>${wire(circle(13), 2.5)}`)}`),
};
