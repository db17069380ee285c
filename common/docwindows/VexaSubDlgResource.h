#pragma once
// Resource ids of the document editor: editor page with its toolbars, menus and accelerators.
