// zo_MSpecPanelModel: what a test hands to the spec panel's creator.
#pragma once

/** A mix-in without data; the summary-table model carries it, so a test can hand out its table model. */
class zo_MSpecPanelModel {
public:
    virtual ~zo_MSpecPanelModel() = default;
};
