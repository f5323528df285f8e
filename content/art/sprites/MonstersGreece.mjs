import { partSprites, troupes } from '../fighters/cast.mjs';

export default partSprites(troupes.greece);
