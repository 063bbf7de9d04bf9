// zo_AddMissingFrames: gives every component of a document that no frame shows a frame.
#pragma once

class cdc_CComponentContainer;
class cdc_CFrameContainer;

/// In ascending key order, every component without a frame in the frame container (control-text
/// components aside, whose frames are never stored) gets a 300 x 245 frame, fitted to the window and
/// placed automatically. Used after an open that failed part-way.
void zo_AddMissingFrames(cdc_CComponentContainer& ioComponents, cdc_CFrameContainer& ioFrames);
