// The shape of the algorithms that modify records one at a time: the caller builds a parameter
// object, gives it to an algorithm object and runs it. Both usually live on the caller's stack
// for one record; the algorithm never owns its parameters.
#pragma once

class IParamAlgoModif {
public:
    virtual ~IParamAlgoModif() = default;
};

class IAlgoModif {
public:
    virtual ~IAlgoModif() = default;
    virtual void SetParam(IParamAlgoModif* param) = 0;
    virtual int Execute() = 0;
};
