// Start-up registration of the slider component, its frame and the Insert menu's slider command.
#pragma once

/** Registers once: the component and frame archivers' 'slid' and 'SldF', and the new-slider command. */
void zo_RegisterSliders();
