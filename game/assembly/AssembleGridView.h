#pragma once
#include "game/assembly/GridView.h"

/// A row of the assembly screen's part list; a plain row under its own name.
class AssembleGridView : public GridView {};
