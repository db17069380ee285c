#pragma once
// Resource ids of the document editor: inserting prepared content.
