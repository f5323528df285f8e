export const rim = '#FFE8C0';
