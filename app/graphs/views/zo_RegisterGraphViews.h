// Registration of the graph's plot and axis views.
#pragma once

/// Fills the plot-view and axis-view factories with the views of the graph kinds; once is enough.
void zo_RegisterGraphViews();
