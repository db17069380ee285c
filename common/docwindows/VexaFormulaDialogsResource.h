#pragma once
// Resource ids of the document editor: formula overview, search and replace, input values.
