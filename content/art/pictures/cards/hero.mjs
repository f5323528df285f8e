// The hero's cards, by school. The light tells the type and the element; boons stand in a landscape.
import { emblems } from '#art';

const SIZE = { width: 336, height: 280, scale: 1.05 };
const boon = (icon, tone, setting, more) => ({ icon, tone, setting, figure: tone, ...more });

const starter = {
    card_cut: { icon: 'broadsword', tone: 'attack', figure: 'silver' },
    card_parry: { icon: 'viking-shield', tone: 'skill' },
    card_lantern_swing: { icon: 'old-lantern', tone: 'fire', rotate: -24, behind: 'swirl-string' },
    card_rend: { icon: 'sword-wound', tone: 'attack' },
};

const lantern = {
    card_kindle: { icon: 'match-head', tone: 'fire' },
    card_cinder_cut: { icon: 'fire-axe', tone: 'fire', figure: 'silver', behind: 'flame' },
    card_smoke_veil: { icon: 'smoke-bomb', tone: 'iron', accent: 'small-fire' },
    card_dazzle: { icon: 'sunbeams', tone: 'holy' },
    card_brand: { icon: 'fire-punch', tone: 'attack', figure: 'fire' },
    card_sparks: { icon: 'burning-dot', tone: 'attack', figure: 'fire', behind: 'spiky-explosion' },
    card_fire_cloak: { icon: 'cape', tone: 'skill', figure: 'fire', behind: 'fire-ring' },
    card_fan_the_flames: { icon: 'bellows', tone: 'fire', accent: 'flame' },
    card_flashover: { icon: 'fire-wave', tone: 'blood', figure: 'fire' },
    card_lamp_oil: { icon: 'magic-lamp', tone: 'energy', figure: 'gold' },
    card_spilt_oil: { icon: 'spill', tone: 'fire', figure: 'bronze' },
    card_burnt_offering: { icon: 'fire-bowl', tone: 'god', figure: 'fire' },
    card_vigil_lamp: boon('lantern-flame', 'fire', 'north'),
    card_hearth: boon('fireplace', 'holy', 'dusk'),
    card_wildfire: boon('burning-forest', 'fire', 'judgment'),
    card_searing_edge: boon('flaming-trident', 'fire', 'greece'),
    card_updraft: boon('asian-lantern', 'energy', 'dusk'),
    card_pyre: { icon: 'campfire', tone: 'blood', figure: 'fire', behind: 'flame' },
};

const blade = {
    card_twin_cut: { icon: 'crossed-swords', tone: 'attack', figure: 'silver' },
    card_quickstep: { icon: 'sprint', tone: 'attack' },
    card_split_light: { icon: 'prism', tone: 'skill' },
    card_first_blood: { icon: 'bloody-sword', tone: 'attack', figure: 'silver' },
    card_third_wave: { icon: 'big-wave', tone: 'attack', figure: 'sea' },
    card_focus: { icon: 'eye-target', tone: 'skill' },
    card_crescent: { icon: 'crescent-blade', tone: 'attack', figure: 'silver', behind: 'moon' },
    card_flurry: { icon: 'sword-spin', tone: 'attack' },
    card_finisher: { icon: 'sword-smithing', tone: 'blood', figure: 'silver' },
    card_last_word: { icon: 'lightning-saber', tone: 'thunder' },
    card_honed_edge: { icon: 'shining-sword', tone: 'attack', figure: 'silver' },
    card_wild_geese: { icon: 'dove', tone: 'attack', behind: 'wind-slap' },
    card_mountain_cleaver: { icon: 'sword-in-stone', tone: 'attack', behind: 'peaks' },
    card_echo: { icon: 'echo-ripples', tone: 'skill' },
    card_war_litany: { icon: 'scroll-unfurled', tone: 'skill', accent: 'gladius' },
    card_whetstone: boon('stone-wheel', 'silver', 'greece', { accent: 'broad-dagger' }),
    card_rising_wind: boon('whirlwind', 'frost', 'north'),
    card_hidden_blades: boon('cloak-dagger', 'god', 'dusk'),
    card_sword_rain: { icon: 'sword-array', tone: 'attack', figure: 'silver', rotate: 180 },
    card_overpower: { icon: 'mailed-fist', tone: 'skill', figure: 'gold' },
    card_sword_heart: boon('winged-sword', 'holy', 'dusk'),
    card_afterimage: boon('two-shadows', 'energy', 'north'),
    card_glint: { icon: 'thrown-knife', tone: 'silver' },
};

const bulwark = {
    card_shield_bash: { icon: 'shield-bash', tone: 'attack' },
    card_shield_wall: { icon: 'shield-echoes', tone: 'skill', behind: 'stone-wall' },
    card_riposte: { icon: 'shield-reflect', tone: 'skill' },
    card_sword_and_board: { icon: 'battle-gear', tone: 'attack' },
    card_steady: { icon: 'anchor', tone: 'skill', figure: 'silver' },
    card_composure: { icon: 'meditation', tone: 'sea' },
    card_purify: { icon: 'holy-water', tone: 'healing' },
    card_spellbreaker: { icon: 'hammer-break', tone: 'thunder' },
    card_old_shield: { icon: 'slashed-shield', tone: 'skill', figure: 'bronze' },
    card_dig_in: { icon: 'palisade', tone: 'skill', figure: 'bronze' },
    card_entrench: { icon: 'defensive-wall', tone: 'skill' },
    card_disarm: { icon: 'drop-weapon', tone: 'curse' },
    card_salt_circle: { icon: 'circle-sparks', tone: 'frost', accent: 'powder' },
    card_steel_to_stone: { icon: 'rune-stone', tone: 'skill', figure: 'stone', behind: 'crossed-swords' },
    card_thorn_mail: boon('spiked-armor', 'poison', 'north'),
    card_deep_roots: boon('tree-roots', 'healing', 'dusk'),
    card_iron_coat: boon('lamellar', 'silver', 'dusk'),
    card_bastion: boon('castle', 'holy', 'greece'),
    card_night_watch: boon('watchtower', 'holy', 'north'),
    card_aegis: { icon: 'templar-shield', tone: 'holy', figure: 'gold', behind: 'angel-wings' },
};

const blood = {
    card_blood_price: { icon: 'cut-palm', tone: 'blood' },
    card_blood_ward: { icon: 'heart-shield', tone: 'skill', figure: 'blood' },
    card_back_to_the_wall: { icon: 'swordman', tone: 'blood', behind: 'broken-wall' },
    card_high_spirits: { icon: 'sword-brandish', tone: 'attack', figure: 'gold' },
    card_last_stand: { icon: 'tattered-banner', tone: 'skill' },
    card_blood_oil: { icon: 'burning-passion', tone: 'blood', figure: 'fire' },
    card_open_vein: { icon: 'bleeding-wound', tone: 'curse', figure: 'blood' },
    card_dark_pact: { icon: 'scroll-quill', tone: 'blood', behind: 'pentacle' },
    card_leech: { icon: 'leeching-worm', tone: 'blood' },
    card_vengeance: { icon: 'fangs', tone: 'blood' },
    card_martyr: { icon: 'pierced-heart', tone: 'blood', behind: 'crown-of-thorns' },
    card_mend: { icon: 'hand-bandage', tone: 'healing' },
    card_overdraw: { icon: 'grab', tone: 'blood', accent: 'drop' },
    card_scars: boon('triple-scratches', 'blood', 'dusk'),
    card_scab: boon('heart-armor', 'bronze', 'judgment'),
    card_wrath: boon('enrage', 'attack', 'judgment'),
    card_reckoning: { icon: 'gavel', tone: 'blood', behind: 'scales' },
    card_deathblow: { icon: 'reaper-scythe', tone: 'blood', figure: 'bone' },
    card_thirst: boon('wine-glass', 'blood', 'greece'),
    card_undying: { icon: 'ankh', tone: 'blood', figure: 'holy' },
};

const fate = {
    card_stargaze: { icon: 'spyglass', tone: 'skill', figure: 'gold', behind: 'star-formation' },
    card_winnow: { icon: 'wheat', tone: 'sea', figure: 'gold' },
    card_temper: { icon: 'anvil-impact', tone: 'skill' },
    card_true_name: { icon: 'rune-sword', tone: 'holy', figure: 'silver' },
    card_bide: { icon: 'hourglass', tone: 'skill' },
    card_recall: { icon: 'backward-time', tone: 'god' },
    card_weave: { icon: 'triquetra', tone: 'energy' },
    card_mirror: { icon: 'mirror-mirror', tone: 'god', figure: 'silver' },
    card_windfall: { icon: 'card-random', tone: 'sea' },
    card_all_in: { icon: 'rolling-dices', tone: 'thunder' },
    card_practised_hand: { icon: 'gauntlet', tone: 'attack' },
    card_twin_moon: { icon: 'eclipse', tone: 'skill', accent: 'moon' },
    card_insight: boon('third-eye', 'god', 'north'),
    card_patience: boon('sundial', 'gold', 'greece'),
    card_gleaner: boon('sickle', 'gold', 'dusk'),
    card_ill_omen: boon('raven', 'god', 'judgment'),
    card_silence: { icon: 'mute', tone: 'curse' },
    card_epiphany: { icon: 'enlightenment', tone: 'holy' },
    card_borrowed_light: { icon: 'glowing-hands', tone: 'skill', figure: 'holy' },
    card_dawn: boon('sunrise', 'holy', 'greece'),
};

const curses = {
    card_ash: { icon: 'dust-cloud', figure: 'stone' },
    card_frostbite: { icon: 'frozen-body', figure: 'frost' },
    card_stone: { icon: 'stone-bust', figure: 'stone' },
    card_siren_song: { icon: 'love-song', figure: 'sea' },
    card_sore: { icon: 'infested-mass', figure: 'poison' },
    card_doubt: { icon: 'duality-mask', figure: 'god' },
    card_guilt: { icon: 'manacles', figure: 'blood' },
    card_torpor: { icon: 'night-sleep', figure: 'iron' },
};

export default {
    ...emblems(SIZE, { ...starter, ...lantern, ...blade, ...bulwark, ...blood, ...fate }),
    ...emblems({ ...SIZE, tone: ['#8A7894', '#3C2E48', '#100A16'], behind: 'thorny-vine' }, curses),
};
