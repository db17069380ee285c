#pragma once
// Resource ids of the document editor: database import and document import.
