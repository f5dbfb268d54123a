// A shared module of the trace library: its code comes whole from its static library.
