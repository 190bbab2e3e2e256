// Defines one global int with external linkage, initialised to zero.
int velmora_core_anchor = 0;
