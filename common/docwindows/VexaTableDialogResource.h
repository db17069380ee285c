#pragma once
// Resource ids of the document editor: table dialog.
