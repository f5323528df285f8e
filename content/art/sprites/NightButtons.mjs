// The night's two buttons, to fight and to hide, are the kit's under names of their own.
import controls from './kit/controls.mjs';

export default { button_yellow_big: controls.kit_button_primary, battle_exit_bg: controls.kit_button_danger };
