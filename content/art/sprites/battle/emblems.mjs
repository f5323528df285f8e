// The emblems and titles that open and close a battle.
import {
    arch, circle, clip, dial, group, haze, icon, inked, lettering, linear, lozenge, metal, palette, path, place, plate, polar,
    polygon, radial, ramp, rays, rect, repeat, shadow, stroked, svg,
} from '#art';

/** Six long feathers that sweep to the right; `droop` turns them down. */
const wing = (tone, droop) => repeat(6, i => place({ x: 96, y: 26 - i * 4, rotate: droop + 22 - i * 11, scale: 0.6 + i * 0.085 },
    path('M0 0Q90-34 262-40Q214 14 96 20Q40 20 0 0Z', inked(tone, 3.5)),
    path('M20 0Q120-4 230-30', stroked(ramp(tone)[2], 2, 0.7))));

/** A figure on a sun between two wings. */
function emblem({ figure, field, rim, droop, tone = 'ivory' }) {
    const [light, middle, dark] = ramp(field);
    const flares = Array.from({ length: 48 }, (_, i) => polar(0, 0, i % 2 ? 134 : i % 4 ? 158 : 184, i * 7.5));
    return svg(780, 400, place({ x: 390, y: 196 }, group({ filter: shadow({ dy: 6, radius: 6 }) },
        [false, true].map(flip => place({ flip }, wing(rim, droop))),
        polygon(flares, inked(rim, 3)),
        circle(0, 0, 128, { fill: radial([middle, dark], { cy: 0.4, r: 0.6 }), stroke: palette.ink, strokeWidth: 16 }),
        rays({ x: 0, y: 0, radius: 124, color: light, opacity: 0.5 }),
        dial({ x: 0, y: 0, radius: 104, color: light }),
        circle(0, 0, 128, stroked(metal(rim), 9)),
        icon(figure, { x: 0, y: 0, size: 180, tone }))));
}

const title = (words, letterSpacing) => svg(760, 170,
    group({ filter: shadow({ dy: 6, radius: 5 }) }, lettering(words, { x: 380 + letterSpacing / 2, y: 126, size: 116, letterSpacing })));

const niche = arch(8, 8, 324, 404, 110);

export default {
    battle_Win: emblem({ figure: 'lantern-flame', field: 'fire', rim: 'gold', droop: -6 }),
    battle_Lose: emblem({ figure: 'shattered-sword', field: 'blood', rim: 'iron', droop: 30, tone: 'silver' }),
    battle_Escape: emblem({ figure: 'wingfoot', field: 'sea', rim: 'silver', droop: 8 }),
    battle_title_chinese: title('战利品', 26),
    battle_title_english: title('SPOILS', 12),
    battle_versus: svg(260, 260, [
        haze({ x: 130, y: 130, radius: 128, color: '#F0822C', opacity: 0.8 }),
        icon('crossed-swords', { x: 130, y: 130, size: 190, tone: 'gold' }),
    ]),
    battle_spoil_niche: svg(340, 420, [
        plate(niche, { line: 4 }),
        clip(path(arch(14, 14, 312, 392, 106)),
            rect(0, 0, 340, 250, { fill: linear([[0, '#6A3C58', 0.9], [1, '#6A3C58', 0]]) }),
            rays({ x: 170, y: 140, radius: 190, color: palette.goldLight, opacity: 0.22 })),
        dial({ x: 170, y: 140, radius: 96, opacity: 0.35 }),
        path(arch(20, 20, 300, 380, 102), stroked(palette.gold, 1, 0.5)),
        path('M60 318H280', stroked(palette.gold, 1.5, 0.6)),
        [[318, 6], [410, 9], [10, 9]].map(([y, radius]) => lozenge({ x: 170, y, radius })),
    ]),
};
