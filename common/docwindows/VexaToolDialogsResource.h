#pragma once
// Resource ids of the document editor: symbols, script and settings, progress.
