#pragma once

#include "core/model/objectkinds.h"
#include "gui/editing/dialogcontext.h"
#include "gui/editing/propertydialog.h"

#include <memory>

class QWidget;

namespace webloom {

class Interaction;

// The property dialog of kind 1..17 with its caption and designed defaults;
// null for New paragraph, Horizontal ruling and unknown kinds, which have no
// dialog. The Anchor and Jump target lists are filled from context.
std::unique_ptr<PropertyDialog> makePropertyDialog(Kind kind, Interaction& interaction,
                                                   const DialogContext& context, QWidget* parent);

} // namespace webloom
