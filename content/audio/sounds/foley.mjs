// The sounds that are things rather than tunes.
import { crackle, drive, flurry, GLASS, hall, mix, rush, STEEL, strike, tone, WOOD } from '../lib/synth.mjs';

const swing = (seconds, pitch) => rush(seconds, pitch, { attack: seconds * 0.45, fall: 2, focus: 2.2 });
const thud = (seconds, pitch) => drive(mix(tone(seconds, [pitch * 2.4, pitch, pitch * 0.7]), [rush(seconds / 2, 420), 0.8]), 2.5);
const paper = (seconds, pitch) => rush(seconds, pitch, { attack: seconds * 0.25, focus: 0.9 });
const chime = pitch => strike(0.5, pitch, GLASS);
const anvil = pitch => mix(strike(0.8, pitch, STEEL), [rush(0.03, 3200), 0.7], [thud(0.1, 130), 0.3]);
const flames = seconds => mix(
    rush(seconds, [260, 900, 380], { attack: seconds * 0.2, fall: 1.6, focus: 0.8 }),
    [crackle(seconds, 2600, { rate: 70 }), 0.7]);

export default {
    ui_button: hall(mix(strike(0.13, 620, WOOD), [rush(0.02, 2200), 0.3]), 0.25, 0.05),
    ui_select: hall(mix([paper(0.07, 2800), 0.5], [chime(880), 0.8, 0.02]), 0.4),
    ui_forge_click: hall(mix(strike(0.25, 1250, STEEL), [strike(0.1, 380, WOOD), 0.8]), 0.3),
    ui_reward_fly: hall(mix(swing(0.45, [500, 3600]), [flurry(4, 0.3, (r, i) => chime(1175 * 1.26 ** i)), 0.3, 0.15])),
    ui_recycle: hall(mix([crackle(0.25, [1400, 3400], { rate: 900, focus: 1 }), 1.4], [flames(0.9), 0.8, 0.12])),
    ui_forging: hall(mix(anvil(830), [anvil(845), 0.8, 0.32], [anvil(1108), 1, 0.64], [paper(0.7, 6000), 0.2, 0.9]), 1),
    ui_open_info: hall(mix(paper(0.2, [1200, 3000]), [paper(0.14, [2600, 1500]), 0.7, 0.13], [strike(0.1, 300, WOOD), 0.4, 0.22]), 0.3),
    ui_map_point: hall(mix(strike(0.16, 330, WOOD), [crackle(0.1, 1800, { rate: 400 }), 0.4], [chime(1320), 0.25, 0.04]), 0.5),
    ui_card_lift: mix(paper(0.09, [1800, 3600]), [strike(0.05, 900, WOOD), 0.25]),
    ui_card_fly: paper(0.17, [3400, 1900, 1100]),
    ui_hero_attack: swing(0.24, [380, 1700, 600]),
    ui_hero_magic: hall(mix(rush(0.5, [500, 2600], { attack: 0.25, focus: 7 }), [tone(0.5, [294, 587], { attack: 0.2 }), 0.35]), 0.9),

    card_slash: hall(mix(swing(0.14, [1400, 5200]), [rush(0.16, [4200, 1500]), 1, 0.08], [strike(0.3, 2100, STEEL), 0.25, 0.08], [thud(0.1, 140), 0.4, 0.08]), 0.4),
    card_heavy: hall(mix([swing(0.14, [250, 700]), 0.5], [thud(0.45, 68), 1, 0.09], [crackle(0.4, 900, { rate: 200 }), 0.7, 0.1])),
    card_block: hall(mix(strike(0.45, 410, STEEL), [strike(0.14, 210, WOOD), 0.9], [rush(0.04, 2400), 0.6]), 0.5),
    card_fire: hall(mix(flames(0.95), [thud(0.3, 75), 0.25, 0.1])),
    card_frost: hall(mix(flurry(9, 0.35, r => chime(r(1700, 3900))), [crackle(0.3, 4200, { rate: 350 }), 1.3], [rush(0.7, [5200, 2400], { focus: 4, attack: 0.1 }), 0.5]), 0.9),
    card_poison: hall(mix(flurry(11, 0.6, r => tone(r(0.06, 0.11), [r(190, 330), r(520, 900)], { fall: 1.5 })), [paper(0.8, [4800, 3000]), 0.25]), 0.4),
    card_thunder: hall(drive(mix(rush(0.2, [5200, 900], { focus: 0.5 }), [crackle(0.45, 1900, { rate: 600, focus: 1 }), 1.2], [flurry(5, 0.6, r => rush(r(0.6, 0.9), [260, 90], { attack: 0.03 })), 0.8, 0.05]), 2), 1.2),
    card_curse: hall(mix(...[[233, 147], [247, 153], [330, 208]].map(pitch => tone(0.85, pitch, { attack: 0.14, fall: 1.5, harmonics: 6 })), [rush(0.85, [1700, 450], { attack: 0.2, focus: 5 }), 1.5]), 1.1),
    card_draw: flurry(3, 0.27, (r, i) => paper(0.12, [1700 + 400 * i, 3600])),
    card_pierce: hall(mix(rush(0.13, [5200, 2200], { attack: 0.1, focus: 6 }), [strike(0.14, 260, WOOD), 1, 0.11], [rush(0.07, 1600), 0.8, 0.11]), 0.3),
    card_claw: hall(mix(flurry(3, 0.2, r => crackle(0.16, [r(2600, 3400), 900], { rate: 1800, focus: 1.5 })), [thud(0.14, 110), 0.3, 0.03]), 0.35),
    card_energy: hall(mix(tone(0.35, [330, 1320], { attack: 0.22, harmonics: 3 }), [chime(1320), 1, 0.24], [chime(1980), 0.5, 0.3]), 0.7),
    card_drain: hall(mix(rush(0.55, [2200, 300], { attack: 0.4, focus: 4 }), [thud(0.16, 70), 0.5, 0.42], [thud(0.2, 62), 0.4, 0.62]), 0.6),
    card_flurry: hall(flurry(4, 0.42, r => mix(swing(0.11, [1500, r(3800, 5600)]), [thud(0.07, r(130, 170)), 0.3, 0.06])), 0.4),
    card_wind: hall(mix(swing(0.8, [350, 1300, 500]), [rush(0.7, [900, 1900, 1100], { attack: 0.35, focus: 12 }), 0.5])),
    card_coins: hall(flurry(7, 0.36, r => strike(0.26, r(2300, 3300), STEEL.slice(0, 4))), 0.4),
};
