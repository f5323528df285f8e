import { at, shape } from '../kit/index.mjs';

export const rim = '#FFDCA0';
export const BRONZE = '#C08A3E';
export const TAN = '#D09468';
export const WINE = '#8A2444';
export const leaf = (x, y, turn, colour = '#6C9A48') => at([x, y, turn], shape('0,0! 10,6 22,0! 10,-6', colour));
