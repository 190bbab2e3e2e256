// Defines one global integer, initialised to zero, and nothing else.
int velmora_appwidgets_anchor = 0;
