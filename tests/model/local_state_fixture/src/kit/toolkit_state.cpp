// The kit is left to its own rules: not checked.
int g_kitOverride = -1;
