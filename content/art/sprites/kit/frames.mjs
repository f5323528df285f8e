// Panels, plates and their ornaments.
import { around, astrolabe, at, chamfer, circle, corners, fadeOut, gem, ink, leaf, line, linear, mirrored, radial, shade,
    sheet, star, vine, wire } from './gilding.mjs';

/** The panel's edge lies 24 px inside the picture; the rest is shadow. */
function frame() {
    const edge = 'M24 24H336V336H24z';
    const scroll = at(50, 43, `<g transform="scale(.86)">${vine()}</g>`);
    const corner = `<path d="M24 24H78A54 54 0 0 1 24 78z" fill="#1B1420"/>${at(24, 24,
        [12, 28, 45, 62, 78].map((turn) => `<g transform="rotate(${turn})">${leaf('M16 -2.6L47 0L16 2.6z', '#D2A04A')}</g>`).join(''))}
        ${wire('M78 24A54 54 0 0 1 24 78', 2.5, '#E2B964')}`;
    const vines = at(24, 4, scroll);
    return sheet(360, 360, `<mask id="outside"><rect width="360" height="360" fill="#fff"/><path d="${edge}"/></mask>
        <g mask="url(#outside)"><path d="${edge}" stroke="#000" stroke-width="10" opacity=".75" filter="url(#blur8)"/></g>
        <clipPath id="inside"><path d="${edge}"/></clipPath>
        <g clip-path="url(#inside)"><g filter="url(#blur8)">${line(edge, '#000', 30, 0.55)}</g></g>
        ${line('M35 35H325V325H35z', '#D2A04A', 1.4, 0.6)}
        ${corners(360, 360, `${vines}<g transform="matrix(0 1 1 0 0 0)">${vines}</g>${corner}`)}
        ${wire(edge, 5, '#B9843A')}${line('M23 23H335V335H23z', '#FBE9B0', 1.6)}
        ${corners(360, 360, at(25, 25, gem(19)))}`, { border: 176 });
}

/** A setting sun between two vines. */
const crest = () => sheet(400, 104, `${radial('sun', '#FFE9B0', '#F0A048', '#B03A2C')}${at(200, 68, `
    <clipPath id="sky"><rect x="-80" y="-70" width="160" height="70"/></clipPath>
    <g clip-path="url(#sky)">${around(16, leaf('M-5.5 -30L0 -64L5.5 -30z'))}
    <g transform="rotate(11.25)">${around(16, leaf('M-3.5 -30L0 -49L3.5 -30z', '#D2A04A'))}</g></g>
    ${mirrored(at(44, 0, `<g transform="scale(1.25)">${vine()}</g>`))}
    <circle r="30" fill="url(#sun)"/>${wire(circle(30), 4)}${line(circle(23), ink, 1.2, 0.4)}${leaf(star(18), '#FFF6D6')}`)}`);

/** A plaque whose ends keep their shape when it is widened. */
function title() {
    const plaque = (x, y, bow) => `M${x + 44} ${y}H${656 - x}Q${660 - x + bow} ${y + 28} ${700 - x} 60
        Q${660 - x + bow} ${92 - y} ${656 - x} ${120 - y}H${x + 44}Q${x + 40 - bow} ${92 - y} ${x} 60Q${x + 40 - bow} ${y + 28} ${x + 44} ${y}z`;
    const outer = plaque(112, 16, 2);
    return sheet(700, 120, `${linear('wine', '#6A2A44', '#3A1630', '#220E20')}${shade(outer)}
        ${at(350, 60, mirrored(at(232, 0, vine())))}<path d="${outer}" fill="url(#wine)" filter="url(#paper)"/>${wire(outer, 4)}
        ${line('M164 25H536M164 95H536', '#D2A04A', 1.2, 0.6)}${at(350, 60, mirrored(at(234, 0, gem(13))))}`,
    { border: [176, 0, 176, 0] });
}

/** A small box with cut corners and a fine inner line. */
function plate({ fill, edge = 'url(#gilt)', width = 2.5, inner = 0.3, opacity = 1 }) {
    const outline = chamfer(120, 120, 5, 12);
    return sheet(120, 120, `${linear('fill', ...fill)}${shade(outline, 2, 2)}
        <path d="${outline}" fill="url(#fill)" opacity="${opacity}"/>${wire(outline, width, edge)}
        ${line(chamfer(120, 120, 11, 9.5), '#D2A04A', 1, inner)}
        ${corners(120, 120, `<path d="M4 4H11L4 11z" fill="${inner ? '#D2A04A' : 'none'}"/>`)}`, { border: 28 });
}

function divider() {
    const half = `<path d="M40 -1.6L300 0L40 1.6z" fill="#D2A04A"/>${at(30, 0, leaf('M-6 0L0 -5L10 0L0 5z'))}`;
    return sheet(600, 36, at(300, 18, mirrored(half) + leaf(star(16))));
}

const band = () => sheet(800, 100, `${fadeOut('dark', ink, 0.25)}${fadeOut('rule', '#E2B964', 0.4)}
    <rect y="4" width="800" height="92" fill="url(#dark)" opacity=".92"/>
    <path d="M0 3h800v2H0zM0 95h800v2H0z" fill="url(#rule)"/>`, { border: [0, 10, 0, 10] });

export default {
    kit_paper: sheet(900, 640, `${radial('wash', '#40304A', '#2A1F33', '#17111D')}
        <rect width="900" height="640" fill="url(#wash)" filter="url(#paper)"/>`),
    kit_frame: frame(),
    kit_crest: crest(),
    kit_title: title(),
    kit_plate: plate({ fill: ['#2C2134', '#17111D'], opacity: 0.97 }),
    kit_row: plate({ fill: ['#46354E', '#2A1F33'], edge: '#9A7038', width: 2, inner: 0.18 }),
    kit_row_on: plate({ fill: ['#8A5230', '#4A2228'], edge: 'url(#bright)', width: 3.5, inner: 0.7 }),
    kit_well: plate({ fill: ['#0C090F', '#1B1420'], edge: '#6A4C2C', width: 1.5, inner: 0, opacity: 0.8 }),
    kit_tail: sheet(48, 32, `<path d="M4 0H44L24 27z" fill="#17111D"/>${line('M6 5L24 27L42 5', '#8A5A22', 2.5)}`),
    kit_divider: divider(),
    kit_band: band(),
    kit_sigil: sheet(800, 800, at(400, 400, astrolabe('#E2B964'))),
};
