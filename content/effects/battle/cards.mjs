// The looks of the cards. A card names its look by `MasterEffect`; the same ids choose its sound.
import { el } from '../../art/lib/index.mjs';

const motes = (mote, moteWidth, more) => ({ template: 'FxCast', mote, moteWidth, ...more });
const sign = name => ({ template: 'FxSign', sign: name });

/** `hit` plays on whoever the card hurts, `cast` on whoever uses it as a skill, and an `omen` on the target of its wind-up. */
export const looks = {
    1: { name: 'Slash', color: '#FFB060', hit: 'FxSlash', cast: sign('fx_sword') },
    2: { name: 'Smash', color: '#FF9848', hit: 'FxSmash', cast: motes('particle_shard', '24~44') },
    3: { name: 'Block', color: '#6CC0F8', hit: 'FxSmash', cast: motes('particle_dot', '12~24') },
    4: { name: 'Heal', color: '#7CDC84', hit: 'FxRadiance', cast: motes('particle_leaf', '26~42') },
    5: { name: 'Fire', color: '#FF7C28', hit: 'FxBlaze', cast: motes('particle_flame', '40~80', { moteColor: '#FFE89A' }) },
    6: { name: 'Frost', color: '#8CD4FF', hit: 'FxFrost', cast: motes('particle_flake', '26~50') },
    7: { name: 'Poison', color: '#9CC834', hit: 'FxVenom', cast: motes('fx_bubble', '20~46') },
    8: { name: 'Thunder', color: '#B8B0FF', hit: 'FxThunder', cast: motes('fx_bolt', '40~70'), omen: true },
    9: { name: 'Buff', color: '#FFB850', hit: 'FxSlash', cast: sign('fx_sword') },
    10: { name: 'Curse', color: '#C068F0', hit: 'FxHaunt', cast: sign('fx_skull') },
    11: { name: 'Draw', color: '#A8D8F0', hit: 'FxFlurry', cast: motes('fx_card', '50~76') },
    12: { name: 'Holy', color: '#FFE090', hit: 'FxRadiance', cast: sign('fx_wings'), omen: true },
    13: { name: 'Pierce', color: '#D0E8FF', hit: 'FxPierce', cast: motes('particle_spark', '60~110', { align: true }) },
    14: { name: 'Claw', color: '#FF5040', hit: 'FxClaw', cast: sign('fx_fangs') },
    15: { name: 'Energy', color: '#6FE0E8', hit: 'FxThunder', cast: motes('particle_star', '40~80') },
    16: { name: 'Drain', color: '#E83048', hit: 'FxDrain', cast: motes('particle_drop', '26~44', { align: true }) },
    17: { name: 'Flurry', color: '#FFD890', hit: 'FxFlurry', cast: motes('particle_spark', '60~110', { align: true }) },
    18: { name: 'Wind', color: '#B4F0E0', hit: 'FxGust', cast: sign('fx_swirl') },
    19: { name: 'Coins', color: '#FFD050', hit: 'FxCoins', cast: motes('icon_gold', '30~46') },
};

export const effectName = (look, moment) => `Effect_Card_${look.name}_${moment}`;

function effectsOf(look) {
    const moments = { Hit: { template: look.hit }, Cast: look.cast, ...(look.omen && { Omen: { template: 'FxOmen' } }) };
    return Object.entries(moments).map(([moment, use]) => {
        const name = effectName(look, moment);
        return [name, el('Use', { ...use, name, color: look.color })];
    });
}

export default Object.fromEntries(Object.values(looks).flatMap(effectsOf));
