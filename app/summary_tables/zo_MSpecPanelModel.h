// zo_MSpecPanelModel: the table model a chi-square kind shows below its attribute slots.
#pragma once

/** A mix-in without data; the summary-table model carries it, so a test can hand out its table model. */
class zo_MSpecPanelModel {
public:
    virtual ~zo_MSpecPanelModel() = default;
};
